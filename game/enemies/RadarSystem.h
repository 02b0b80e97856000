#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Screen anchor of the radar square.
enum class AlignmentRadar { None = 0, LeftTop, RightTop, LeftBot, RightBot, MiddleTop, MiddleBot };

/// A square radar drawn in the overlay pass with a blip for every tagged object near the player.
class RadarSystem : public engine::Component {
  public:
    /// Reference screen size the offsets are given in.
    static constexpr float kReferenceWidth = 800;
    static constexpr float kReferenceHeight = 480;

    /// Side of the radar square in pixels (rescaled at start).
    float Size = 400;
    /// Radar range, multiplied by Scale.
    float Distance = 100;
    /// Opacity of everything the radar draws.
    float Alpha = 0.5f;
    /// Entry 0 is the blip image.
    std::vector<engine::Texture> Navtexture;
    /// Tags of the objects shown as blips.
    std::vector<std::string> EnemyTag;
    /// Compass image drawn at the centre.
    engine::Texture NavCompass;
    /// Radar background image.
    engine::Texture NavBG;
    /// Offset from the anchor, in 800 x 480 reference pixels.
    engine::Vec2 PositionOffset{0, 0};
    /// World units per radar pixel; 0 or less becomes 1 at start.
    float Scale = 1;
    /// Screen anchor.
    AlignmentRadar PositionAlignment = AlignmentRadar::None;
    /// Rotates the map with the player's heading.
    bool MapRotation = false;
    /// Centre of the radar (the own object when unset).
    engine::Ref<engine::GameObject> Player;
    /// Draw the radar.
    bool Show = true;
    /// Tint.
    engine::Color ColorMult{1, 1, 1, 1};

    void Start() override;
    void OnGUI() override;

    /// A world position in radar pixels (overlay, origin top-left); (0, 0) without a player.
    engine::Vec2 ConvertToNavPosition(const engine::Vec3& position) const;
    /// Draws a blip for each object within range and wholly inside the radar circle.
    void DrawNav(const std::vector<engine::GameObject*>& objects) const;
    /// Top-left corner of the radar square (after start).
    engine::Vec2 position() const { return inposition; }

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<RadarSystem>& t);

  private:
    engine::Vec2 center() const;
    // A world position in radar pixels, seen from the player's position origin.
    engine::Vec2 navPosition(const engine::Vec3& position, const engine::Vec3& origin) const;
    engine::Vec2 inposition{0, 0};
    float ringGUIWidth = 0;
    float ringGUIHeight = 0;
};

}  // namespace game
