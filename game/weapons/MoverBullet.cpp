/*
 * Steers a bullet through its Rigidbody once per physics step and raises Speed afterwards, so a
 * new Speed takes effect on the following step.
 */
#include "game/weapons/MoverBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void MoverBullet::Start() {
    engine::Destroy(&gameObject(), static_cast<float>(Lifetime));
}

void MoverBullet::FixedUpdate() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body)
        return;
    if (RigidbodyProjectile) {
        // Speed is scaled by the step length: at a step of 0.02 s, 80 gives a velocity of 1.6.
        body->setVelocity(transform().forward() * Speed * engine::Time::fixedDeltaTime());
    } else {
        const engine::Vec3 velocity = body->velocity();
        // A zero velocity has no direction, so the bullet keeps its rotation.
        if (velocity != engine::Vec3(0))
            transform().setRotation(engine::math::lookRotation(engine::math::normalized(velocity)));
    }
    // The bound is tested before adding: with SpeedMax 80 and SpeedMult 2, Speed goes from 79 to
    // 83 and then stays.
    if (Speed < SpeedMax)
        Speed += SpeedMult * SpeedMult;
}

void MoverBullet::Reflect(engine::TypeBuilder<MoverBullet>& t) {
    t.base<WeaponBase>()
        .field("Lifetime", &MoverBullet::Lifetime)
        .field("Speed", &MoverBullet::Speed)
        .field("SpeedMax", &MoverBullet::SpeedMax)
        .field("SpeedMult", &MoverBullet::SpeedMult);
}

}  // namespace game
