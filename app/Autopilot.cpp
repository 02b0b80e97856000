#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/enemies/Indicator.h"
#include "game/player/PlayerControl.h"
#include "game/state/GlobalGameState.h"
#include "game/weapons/WeaponLauncher.h"

namespace app {
namespace {

constexpr float kDegrees = 57.29578f;
// Largest sideways tilt the pilot gives (a.x).
constexpr float kMaxSideTilt = 0.5f;
// The pitch eases slowly towards its command; the command leads by this much of the error.
constexpr float kPitchLead = 3;
// Steepest climb and dive the pilot asks for, in degrees.
constexpr float kMaxClimb = 30;
constexpr float kMaxDive = 45;
// Pitch held to get back into the altitude band.
constexpr float kGuardPitch = 10;
// The forward zone is held only while the target is within this yaw of the nose.
constexpr float kThrustYawDegrees = 60;

// Heading of a direction in degrees; a positive turn goes from +z towards +x.
float yawOf(const engine::Vec3& v) {
    return std::atan2(v.x, v.z) * kDegrees;
}

// Pitch of a direction in degrees, positive pointing down (the sign of a positive x rotation).
float pitchOf(const engine::Vec3& v) {
    const float length = engine::math::length(v);
    return length > 0 ? std::asin(std::clamp(-v.y / length, -1.0f, 1.0f)) * kDegrees : 0;
}

}  // namespace

Autopilot& Autopilot::of(engine::Engine& engine, engine::ScriptedInput& input) {
    if (auto* pilot = engine.system<Autopilot>())
        return *pilot;
    return *engine.addSystem(std::make_unique<Autopilot>(engine, input));
}

void Autopilot::setEnabled(bool on) {
    if (!on)
        letGo();
    enabled_ = on;
    gunship_ = nullptr;
}

void Autopilot::frameEnd() {
    if (!enabled_)
        return;
    game::PlayerControl* ship = game::PlayerControl::_Instance.get();
    if (ship && (ship->gameObject().destroyed() || !ship->gameObject().activeInHierarchy()))
        ship = nullptr;
    if (!ship || ship != gunship_.get())
        letGo();
    if (ship && ship != gunship_.get()) {
        // A new gunship sampled this frame's tilt as its neutral in its start hook.
        neutral_ = engine_.input().acceleration;
        nextGuided_ = 0;
        indicator_ = ship->GetComponent<game::Indicator>();
    }
    gunship_ = ship;
    // No gunship, or the game is frozen (start panel, pause, continue offer): nothing to fly.
    if (!ship || engine_.clock().timeScale <= 0)
        return;
    touched_ = true;
    fly(*ship);
}

void Autopilot::fly(game::PlayerControl& gunship) {
    const engine::Transform& ship = gunship.transform();
    engine::GameObject* target = nearestEnemy(ship.position());
    target_ = target;
    const engine::Clock& clock = engine_.clock();
    const float maxTilt = std::abs(gunship.maxTilt) > 0.01f ? gunship.maxTilt : 1.0f;
    if (!target) {
        for (int zone = 0; zone < static_cast<int>(held_.size()); ++zone)
            setZone(zone, false);
        input_.setTilt(neutral_ + engine::Vec3(0, pitchCommand(ship, {}, {}, false) / maxTilt, 0));
        return;
    }
    const engine::Vec3 to = target->transform().position() - ship.position();
    const float distance = engine::math::length(to);
    const float horizontal = std::hypot(to.x, to.z);
    const Aim aim = aimRay(ship);
    const engine::Vec3 targetPosition = leadPoint(*target, distance);
    const bool engaging = distance < kGunRange;
    // Far off, the nose goes to the target; in range, the aim ray (the camera turns with the
    // gunship at once, so the ray answers the steering without lag).
    const float yawError = engaging ? engine::math::deltaAngle(yawOf(aim.direction),
                                                               yawOf(targetPosition - aim.origin))
                                    : engine::math::deltaAngle(yawOf(ship.forward()), yawOf(to));

    // Yaw grows by a.x × turnSpeed every physics step: spread the error over this frame's steps.
    const float steps = std::max(1.0f, clock.deltaTime / clock.fixedDeltaTime);
    const float turnSpeed = std::max(std::abs(gunship.turnSpeed), 0.01f);
    const float side = std::clamp(yawError / (turnSpeed * steps), -kMaxSideTilt, kMaxSideTilt);

    const float aimError = engine::math::angle(aim.direction, targetPosition - aim.origin);
    const float pitch = pitchCommand(ship, aim, targetPosition, engaging);
    input_.setTilt(neutral_ + engine::Vec3(side, pitch / maxTilt, 0));

    setZone(game::GlobalGameState::ZONE_FORWARD,
            horizontal > kCloseRange && std::abs(yawError) < kThrustYawDegrees);
    setZone(game::GlobalGameState::ZONE_BULLET, engaging && aimError < kGunAimDegrees);
    setZone(game::GlobalGameState::ZONE_MISSILE,
            distance < kRocketRange && aimError < kRocketAimDegrees);

    const game::WeaponLauncher* guided = gunship.gm_WeaponLauncher.get();
    const float guidedRange = guided ? guided->DistanceLock : kRocketRange;
    if (clock.time >= nextGuided_ && distance < guidedRange &&
        engine::math::angle(ship.forward(), to) < kGuidedAimDegrees) {
        input_.tapZone(game::GlobalGameState::ZONE_GUIDEMISSILE);
        nextGuided_ = clock.time + kGuidedInterval;
    }
}

engine::Vec3 Autopilot::leadPoint(engine::GameObject& target, float distance) {
    // The target's velocity from its last two positions; movers move kinematic bodies by their
    // transforms, so the rigid body's velocity would not tell. The aim goes to the middle of the
    // target's collider: ground units stand on their position, so aiming there hits the ground.
    const engine::Vec3 position = target.transform().position();
    const auto* collider = target.GetComponent<engine::Collider>();
    const engine::Vec3 middle = collider ? collider->bounds().center : position;
    const float dt = engine_.clock().deltaTime;
    engine::Vec3 velocity(0);
    if (&target == tracked_.get() && dt > 0)
        velocity = (position - trackedPosition_) / dt;
    tracked_ = &target;
    trackedPosition_ = position;
    return middle + velocity * (distance / kShotSpeed);
}

engine::GameObject* Autopilot::nearestEnemy(const engine::Vec3& from) const {
    engine::GameObject* nearest = nullptr;
    float best = 0;
    engine_.world().visitWithTag("Enemy", [&](engine::GameObject& enemy) {
        const float d = engine::math::distance(from, enemy.transform().position());
        if (!nearest || d < best) {
            nearest = &enemy;
            best = d;
        }
        return false;
    });
    return nearest;
}

Autopilot::Aim Autopilot::aimRay(const engine::Transform& ship) const {
    // The launchers aim along the camera's ray through the crosshair focus.
    const game::Indicator* indicator = indicator_.get();
    if (const engine::Camera* camera = engine::Camera::main(); camera && indicator) {
        const engine::Ray ray =
            camera->ScreenPointToRay(engine::Vec3(indicator->focus.x, indicator->focus.y, 0));
        return {ray.origin, engine::math::normalized(ray.direction)};
    }
    return {ship.position(), ship.forward()};
}

float Autopilot::pitchCommand(const engine::Transform& ship, const Aim& aim,
                              const engine::Vec3& target, bool engaging) const {
    const float current = pitchOf(ship.forward());
    const float height = ship.position().y;
    float wanted = 0;
    if (engaging)
        wanted = current + pitchOf(target - aim.origin) - pitchOf(aim.direction);
    else if (height < kLowGuard)
        wanted = -kGuardPitch;
    else if (height > kHighGuard)
        wanted = kGuardPitch;
    wanted = std::clamp(wanted, -kMaxClimb, kMaxDive);
    return std::clamp(wanted + (wanted - current) * kPitchLead, -kMaxDive, kMaxDive);
}

void Autopilot::setZone(int index, bool held) {
    auto& slot = held_[static_cast<std::size_t>(index)];
    if (slot == held)
        return;
    slot = held;
    if (held)
        input_.holdZone(index);
    else
        input_.releaseZone(index);
}

void Autopilot::letGo() {
    if (!touched_)
        return;
    touched_ = false;
    for (int zone = 0; zone < static_cast<int>(held_.size()); ++zone)
        setZone(zone, false);
    input_.setTilt(neutral_);
    target_ = nullptr;
}

}  // namespace app
