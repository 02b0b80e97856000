#pragma once

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/ScriptedInput.h"

namespace game {
class Indicator;
class PlayerControl;
}  // namespace game

namespace app {

/// A built-in pilot for demos, tests and benchmarks. At the end of every frame it looks at the
/// gunship ("Player") and the nearest active "Enemy" and sets the next frame's scripted input:
/// sideways tilt (relative to the tilt the gunship sampled at its start) to turn towards the
/// target, forward tilt to pitch the aim onto it and to stay in the altitude band, the forward
/// zone while far, and the fire zones when the aim is on the target. It never touches the game
/// state itself. Without a gunship it lets go of the controls and waits.
class Autopilot : public engine::EngineSystem {
  public:
    /// Distance beyond which the pilot holds the forward zone.
    static constexpr float kCloseRange = 120;
    /// Range of the gun.
    static constexpr float kGunRange = 350;
    /// Range of the unguided rockets.
    static constexpr float kRocketRange = 220;
    /// Largest angle in degrees between the aim ray and a target for the gun.
    static constexpr float kGunAimDegrees = 4;
    /// Largest angle in degrees for rockets.
    static constexpr float kRocketAimDegrees = 2.5f;
    /// Largest angle in degrees between the gunship's nose and a target for a guided missile.
    static constexpr float kGuidedAimDegrees = 30;
    /// Game time between two guided missiles.
    static constexpr float kGuidedInterval = 3;
    /// Speed of a shot the pilot leads its targets by.
    static constexpr float kShotSpeed = 500;
    /// Height the pilot climbs or descends to when no target is in range.
    static constexpr float kLowGuard = 50;
    static constexpr float kHighGuard = 100;

    /// A pilot of the engine's gunship that sets the given input.
    Autopilot(engine::Engine& engine, engine::ScriptedInput& input)
        : engine_(engine), input_(input) {}

    /// The pilot installed in the engine (installed, switched off, on first use).
    static Autopilot& of(engine::Engine& engine, engine::ScriptedInput& input);

    /// Switches the pilot on or off; off lets go of the controls.
    void setEnabled(bool on);
    /// True while the pilot flies.
    bool enabled() const { return enabled_; }
    /// The target of the last frame, or null.
    engine::GameObject* target() const { return target_.get(); }

    /// Looks at the scene after the frame and sets the next frame's input.
    void frameEnd() override;

  private:
    struct Aim {
        engine::Vec3 origin{0};
        engine::Vec3 direction{0, 0, 1};
    };
    void fly(game::PlayerControl& gunship);
    engine::Vec3 leadPoint(engine::GameObject& target, float distance);
    engine::GameObject* nearestEnemy(const engine::Vec3& from) const;
    Aim aimRay(const engine::Transform& ship) const;
    float pitchCommand(const engine::Transform& ship, const Aim& aim, const engine::Vec3& target,
                       bool engaging) const;
    void setZone(int index, bool held);
    void letGo();

    engine::Engine& engine_;
    engine::ScriptedInput& input_;
    bool enabled_ = false;
    engine::Ref<game::PlayerControl> gunship_;
    engine::Ref<game::Indicator> indicator_;  // the gunship's aiming focus, found when it is taken
    engine::Ref<engine::GameObject> target_;
    engine::Vec3 neutral_{0, 0, -1};
    engine::Ref<engine::GameObject> tracked_;
    engine::Vec3 trackedPosition_{0};
    std::array<bool, 5> held_{};
    bool touched_ = false;  // the pilot has set the input since it last let go
    double nextGuided_ = 0;
};

/// Adds the script command `autopilot on|off`.
void addAutopilotCommand();

}  // namespace app
