#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Where the five on-screen touch zones lie: on the left of the screen 0 forward (upper) and 1
/// backward (lower), on the right 2 gun, 3 missile and 4 guided missile (bottom to top). The
/// touch controls, the player's devices and the scripted input all aim at this one layout.
struct TouchZoneLayout {
    /// Number of zones.
    static constexpr int kZoneCount = 5;
    /// Zone indices.
    static constexpr int kForward = 0;
    static constexpr int kBackward = 1;
    static constexpr int kGun = 2;
    static constexpr int kMissile = 3;
    static constexpr int kGuidedMissile = 4;
    /// Size of the canvas the zones are laid out on (fitted to the screen, pinned to the lower
    /// corners).
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    /// The zone's area for a screen size (pixels, origin bottom-left). Index must be 0..4.
    static Rect zoneRect(int index, int screenWidth, int screenHeight);
    /// Centre of a zone for a screen size.
    static Vec2 zoneCenter(int index, int screenWidth, int screenHeight);
};

}  // namespace engine
