/*
 * Launches two projectiles per shot, one from each muzzle. The direction is drawn once per shot;
 * each copy then gets its owner, its rotation, the root body's velocity and a push along that
 * direction.
 */
#include "game/weapons/BulletCS.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/DamageBase.h"
#include "game/weapons/WeaponBase.h"

namespace game {

void BulletCS::launchPair() {
    if (!bullet)
        return;
    // Drawn outside the loop so that both bullets fly parallel. With a spread of 5 each axis is at
    // most 0.05 here, and the factor 0.2 below leaves at most 0.01.
    const engine::Vec3 s =
        engine::Vec3(engine::Random::Range(-spread, spread), engine::Random::Range(-spread, spread),
                     engine::Random::Range(-spread, spread)) /
        100.0f;
    const engine::Vec3 d = transform().forward() + 0.2f * s;
    engine::GameObject& root = transform().root().gameObject();
    for (int i = 0; i < 2; ++i) {
        const engine::Transform& at = muzzle(i);
        engine::GameObject* shot = engine::Instantiate(bullet, at.position(), at.rotation());
        if (!shot)
            continue;
        // Damage::Start reads Owner to switch off contact with the shooter's collider, so it is
        // set as soon as the copy exists.
        if (auto* damage = shot->GetComponent<DamageBase>())
            damage->Owner = &root;
        if (auto* weapon = shot->GetComponent<WeaponBase>())
            weapon->Owner = &root;
        shot->transform().setRotation(engine::math::lookRotation(d));
        if (auto* body = shot->GetComponent<engine::Rigidbody>()) {
            if (auto* rootBody = root.GetComponent<engine::Rigidbody>())
                body->setVelocity(rootBody->velocity());
            body->AddForce(d * forceShoot);
        }
    }
}

void BulletCS::Reflect(engine::TypeBuilder<BulletCS>& t) {
    t.base<WeaponPod>()
        .field("bullet", &BulletCS::bullet)
        .field("spread", &BulletCS::spread)
        .field("forceShoot", &BulletCS::forceShoot);
}

}  // namespace game
