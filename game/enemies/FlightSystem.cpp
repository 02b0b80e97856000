/*
 * Flies the enemy jet in one of two modes, chosen by Sangsung in each physics step. Climb-out
 * moves the transform directly; otherwise the body is turned towards a smoothed steering point and
 * its velocity eased to match. SpeedUp raises MoveSpeed between steps, and FixedUpdate lets it
 * sink back.
 */
#include "game/enemies/FlightSystem.h"

#include "engine/core/Engine.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/WeaponController.h"

namespace game {

namespace {
constexpr float kClimbOutSpeed = 40;
}  // namespace

void FlightSystem::Start() {
    DamageManage = gameObject().GetComponent<DamageManager>();
    WeaponControl = gameObject().GetComponent<WeaponController>();
    myRigidbody = gameObject().GetComponent<engine::Rigidbody>();
    myTransform = &transform();
}

void FlightSystem::FixedUpdate() {
    engine::Rigidbody* body = myRigidbody.get();
    if (Sangsung) {
        if (body)
            body->Sleep();
    } else if (!body) {
        // Only steering needs a body; climb-out goes on without one.
        return;
    } else {
        body->WakeUp();
    }
    float step = engine::Time::deltaTime();
    if (Sangsung) {
        myTransform->Translate(myTransform->forward() * (kClimbOutSpeed * step),
                               engine::Space::World);
        return;
    }
    // Stays zero without FollowTarget, so the velocity below fades out and the jet slows to a
    // stop.
    engine::Vec3 desired{0};
    if (FollowTarget) {
        // Smoothing keeps a jump of PositionTarget from jerking the nose; at a 0.02 s step and
        // damping 10 it covers 20% of the gap.
        positionTarget = engine::math::lerp(positionTarget, PositionTarget, step * DampingTarget);
        engine::Vec3 rel =
            engine::math::normalized(myTransform->InverseTransformPoint(positionTarget));
        mainRot = engine::math::lookRotation(positionTarget - myTransform->position());
        engine::Quat turned = engine::math::nlerp(body->rotation(), mainRot, step * RotationSpeed);
        // rel is a unit direction in the jet's own axes, so the gains cap the correction: rel.x
        // 0.5 with relx 10 gives a roll term of -5.
        turned = turned * engine::math::fromEuler({-rel.y * rely, 0, -rel.x * relx});
        body->MoveRotation(turned);
        desired = (turned * engine::math::kForward) * (Speed + MoveSpeed);
    }
    body->setVelocity(engine::math::lerp(body->velocity(), desired, step * 10));
    // MoveSpeed settles at Speed, not zero, so steady flight runs at twice Speed: 100 for the
    // default 50.
    MoveSpeed = engine::math::lerp(MoveSpeed, Speed, step);
}

void FlightSystem::SpeedUp() {
    // Pulls ten times as hard as the decay in FixedUpdate: at 0.02 s a MoveSpeed of 100 rises to
    // 280 for a SpeedMax of 1000.
    MoveSpeed = engine::math::lerp(MoveSpeed, SpeedMax, 10 * engine::Time::deltaTime());
}

void FlightSystem::Reflect(engine::TypeBuilder<FlightSystem>& t) {
    t.field("Speed", &FlightSystem::Speed)
        .field("SpeedMax", &FlightSystem::SpeedMax)
        .field("RotationSpeed", &FlightSystem::RotationSpeed)
        .field("DampingTarget", &FlightSystem::DampingTarget)
        .field("Sangsung", &FlightSystem::Sangsung)
        .field("FollowTarget", &FlightSystem::FollowTarget)
        .field("PositionTarget", &FlightSystem::PositionTarget)
        .field("DamageManage", &FlightSystem::DamageManage)
        .field("WeaponControl", &FlightSystem::WeaponControl)
        .field("rely", &FlightSystem::rely)
        .field("relx", &FlightSystem::relx)
        .method("SpeedUp", &FlightSystem::SpeedUp);
}

}  // namespace game
