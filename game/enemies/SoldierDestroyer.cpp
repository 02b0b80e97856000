/*
 * Keeps a soldier's health and replaces the soldier with a short-lived corpse at death. SetDamage
 * lowers the health, triggers the death once and passes the new value to the health bar that Start
 * has set up.
 */
#include "game/enemies/SoldierDestroyer.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/enemies/GamePlayManager.h"
#include "game/enemies/enemyHealthBar.h"

namespace game {

namespace {
constexpr float kCorpseLife = 5;
}  // namespace

void SoldierDestroyer::Start() {
    enemyHealthBar::of(*this).InitHealth(health);
}

void SoldierDestroyer::SetDamage(int damage) {
    health -= float(damage);
    // Exactly 0 is still alive: from 3, a hit of 3 leaves the soldier standing and a hit of 4
    // kills.
    if (health < 0 && !bFlag) {
        DeadSoldier();
        bFlag = true;
    }
    enemyHealthBar::of(*this).RecvHealthVal(health);
}

void SoldierDestroyer::DeadSoldier() {
    int variant = engine::Random::Range(0, 2);
    // Checked before anything is spawned or destroyed, so a list that is too short throws with the
    // soldier still in place and the kill uncounted.
    if (variant >= static_cast<int>(deadSoldier.size()))
        throw engine::MissingReference("MissingReference: the soldier \"" + name() +
                                       "\" has no deadSoldier " + std::to_string(variant));
    engine::GameObject* corpse =
        engine::Instantiate(deadSoldier[variant], transform().position(), transform().rotation());
    if (corpse)
        engine::Destroy(corpse, kCorpseLife);
    engine::Destroy(&gameObject());
    GamePlayManager::EnemyDestroyed();
}

void SoldierDestroyer::Reflect(engine::TypeBuilder<SoldierDestroyer>& t) {
    t.field("health", &SoldierDestroyer::health)
        .field("recvForce", &SoldierDestroyer::recvForce)
        .field("deadSoldier", &SoldierDestroyer::deadSoldier)
        .method("SetDamage", &SoldierDestroyer::SetDamage);
}

}  // namespace game
