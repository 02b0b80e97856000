#pragma once

#include <array>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/TouchZoneLayout.h"
#include "engine/touch/TouchZone.h"

namespace engine {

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
    /// Caption size of a zone drawn without a picture, on the layout's canvas.
    static constexpr int kCaptionSize = 22;

    /// Zone pictures by index (a missing one draws a labelled box).
    std::vector<Texture> zoneTextures;
    /// Tint of a released zone.
    Color releasedColor{1, 1, 1, 0.35f};
    /// Tint of a pressed zone.
    Color pressedColor{1, 1, 1, 0.8f};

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
    std::array<TouchZone, kZoneCount> zones_;
    std::vector<Vec2> points_;
};

}  // namespace engine
