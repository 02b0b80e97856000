#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ScriptedInput;

/// One input change made by a player, in the terms of an automation script: what the real
/// devices do is reduced to these, so a recorded run replays exactly.
struct InputAction {
    /// What changed.
    enum class Kind { Tilt, ZoneDown, ZoneUp, Pointer, Back };
    Kind kind = Kind::Tilt;
    /// Accelerometer reading in g (Tilt).
    Vec3 tilt{0, 0, -1};
    /// Touch zone 0..4 (ZoneDown, ZoneUp).
    int zone = 0;
    /// Pixel, origin bottom-left (Pointer).
    Vec2 point{0};
};

/// Carries an action out on the scripted input, as its script line would.
void applyInputAction(const InputAction& action, ScriptedInput& input);

}  // namespace engine
