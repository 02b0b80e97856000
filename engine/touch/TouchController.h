#pragma once

#include <array>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/TextMetrics.h"
#include "engine/input/TouchZoneLayout.h"
#include "engine/touch/TouchZone.h"

namespace engine {

class GuiSystem;

/// The touch controls: five zones addressed by index, on the left of the screen 0 forward
/// (upper) and 1 backward (lower), on the right 2 gun, 3 missile and 4 guided missile (bottom
/// to top). Each finger on the screen and the held primary pointer press the zone under it
/// (multi-touch: several zones at once), laid out by TouchZoneLayout. A zone counts as pressed in a
/// frame when a finger is in it in that frame: a press that begins inside the frame counts, and a
/// release inside the frame does not yet count as released. While the component is switched off its
/// zones read released and nothing is drawn.
class TouchController : public Component {
  public:
    /// Number of zones and their indices (the shared layout's).
    static constexpr int kZoneCount = TouchZoneLayout::kZoneCount;
    static constexpr int kForward = TouchZoneLayout::kForward;
    static constexpr int kBackward = TouchZoneLayout::kBackward;
    static constexpr int kGun = TouchZoneLayout::kGun;
    static constexpr int kMissile = TouchZoneLayout::kMissile;
    static constexpr int kGuidedMissile = TouchZoneLayout::kGuidedMissile;
    /// Caption size of a zone, on the layout's canvas.
    static constexpr int kCaptionSize = 22;

    /// Icon of each zone by index, drawn on its panel above the caption (none: the caption
    /// alone, in the middle).
    std::vector<Texture> zoneTextures;
    /// Fill of a released zone's panel.
    Color releasedColor{0.03f, 0.06f, 0.11f, 0.55f};
    /// Fill of a pressed zone's panel.
    Color pressedColor{0.18f, 0.27f, 0.4f, 0.85f};
    /// Edge line of a released zone's panel; a pressed one's is drawn opaque.
    Color edgeColor{1, 0.63f, 0.16f, 0.7f};
    /// Corner radius of each zone's panel by index, on the layout's canvas (half the side
    /// draws a round pad; a missing entry, square corners).
    std::vector<float> cornerRadius{72, 18, 18, 18, 18};

    /// Lays the zones out for the screen and releases them.
    void InitController();
    /// Reads this frame's fingers and primary pointer.
    void PollController();
    /// Settles this frame's zone states from what was polled.
    void UpdateController();
    /// Draws the zones (call inside OnGUI).
    void DrawControls();
    /// The zone with that index; null (logged) outside 0..4.
    TouchZone* GetZone(int index);
    /// True when the zone is pressed in this frame; false (logged) outside 0..4.
    bool ZonePressed(int index);

    /// Registers the fields and methods for scene data.
    static void Reflect(TypeBuilder<TouchController>& t);

  private:
    bool validIndex(int index) const;
    void layOut();
    void drawZone(GuiSystem& gui, const TouchZone& zone, const Rect& panel, float scale,
                  int captionSize);
    std::array<TouchZone, kZoneCount> zones_;
    std::array<FittedFontSize, kZoneCount> captionFits_;
    std::vector<Vec2> points_;
};

}  // namespace engine
