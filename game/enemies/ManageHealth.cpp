/*
 * Turns bullet collisions into lost health and, at zero, into a sinking wreck. The hit that brings
 * health to 0 or below calls Dead, which sets deadFlag; from then on Update runs one sinkStep per
 * frame until that returns true and the object is destroyed. Start has to set the health before
 * the first hit, because the field begins at 0.
 */
#include "game/enemies/ManageHealth.h"

#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "game/enemies/PatrolMoveController.h"
#include "game/enemies/RotateTurret.h"
#include "game/enemies/ShootBullet.h"
#include "game/enemies/Sinking.h"
#include "game/state/GlobalGameState.h"

namespace game {

namespace {
constexpr float kExplosionLife = 3;

void removeIfAny(engine::Component* component) {
    if (component)
        engine::Destroy(component);
}
}  // namespace

void ManageHealth::Start() {
    if (enemykind == 0)
        health = GlobalGameState::H_DESTROYHEALTH;
    else if (enemykind == 1)
        health = GlobalGameState::H_BOATHEALTH;
}

void ManageHealth::Update() {
    if (deadFlag && sinkStep(transform()))
        engine::Destroy(&gameObject());
}

void ManageHealth::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.get();
    if (!other || !other->CompareTag("Bullet"))
        return;
    // The whole name is compared, "(Clone)" included, so a renamed template no longer does damage.
    if (other->name() == "bullet_minirocket(Clone)")
        health -= float(GlobalGameState::MISSILEPOWER);
    else if (other->name() == "bullet_normal(Clone)")
        health -= float(GlobalGameState::BULLETPOWER);
    if (health <= 0)
        Dead();
}

void ManageHealth::Dead() {
    for (const auto& point : explosionPos) {
        engine::GameObject* explosion =
            engine::Instantiate(explosionEffect, point->position(), engine::Quat(1, 0, 0, 0));
        if (explosion) {
            // Parented to the ship so the blast moves along with the hull.
            explosion->transform().SetParent(&transform());
            engine::Destroy(explosion, kExplosionLife);
        }
    }
    deadFlag = true;
    // PatrolMoveController has to go, or it would keep steering the same transform that sinkStep
    // is working on.
    removeIfAny(gameObject().GetComponent<PatrolMoveController>());
    removeIfAny(gameObject().GetComponentInChildren<RotateTurret>());
    removeIfAny(gameObject().GetComponentInChildren<ShootBullet>());
}

void ManageHealth::Reflect(engine::TypeBuilder<ManageHealth>& t) {
    t.field("enemykind", &ManageHealth::enemykind)
        .field("explosionEffect", &ManageHealth::explosionEffect)
        .field("explosionPos", &ManageHealth::explosionPos);
}

}  // namespace game
