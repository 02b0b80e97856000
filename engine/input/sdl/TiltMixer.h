#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// The tilt the game steers by, from whichever device is in use. The rule: a device's own
/// accelerometer wins whenever there is one (a phone is steered by tilting it); without one,
/// the first of gamepad stick, mouse drag and keys that is away from rest gives the tilt, and
/// with all at rest the tilt is level, (0, 0, -1) g.
class TiltMixer {
  public:
    /// Sideways (x) and forward (y) tilt in g at full stick, full drag or a held key.
    static constexpr float kSideways = 0.2f;
    static constexpr float kForward = 0.4f;
    /// Share of the full tilt the keys gain per second while held (and lose once released).
    static constexpr float kKeyRate = 4.0f;
    /// Stick deflection below which the stick counts as at rest.
    static constexpr float kStickDeadZone = 0.15f;

    /// The accelerometer's reading in g (empty: the device has none).
    void setSensor(std::optional<Vec3> reading) { sensor_ = reading; }
    /// Held keys: -1, 0 or 1 sideways (right positive) and forward (nose down positive).
    void setKeys(int sideways, int forward) { keys_ = Vec2(float(sideways), float(forward)); }
    /// The stick's deflection, -1..1 on each axis (right and forward positive).
    void setStick(Vec2 deflection) { stick_ = deflection; }
    /// The mouse drag while its button is held, -1..1 on each axis; empty when not dragging.
    void setDrag(std::optional<Vec2> drag) { drag_ = drag; }

    /// The tilt for a frame of dt seconds (keys ease in and out over it).
    Vec3 update(float dt);

  private:
    static Vec3 level(Vec2 share);
    std::optional<Vec3> sensor_;
    Vec2 keys_{0};
    Vec2 keyShare_{0};
    Vec2 stick_{0};
    std::optional<Vec2> drag_;
};

}  // namespace engine
