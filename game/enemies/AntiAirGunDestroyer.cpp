/*
 * Carries out the damage and death steps that UnitDestroyer leaves to an anti-aircraft gun. Damage
 * loosens parts; death runs the burst, counts the kill and switches off the gun's control and
 * damage components.
 */
#include "game/enemies/AntiAirGunDestroyer.h"

#include "engine/core/World.h"
#include "game/enemies/AntiAirGunControl.h"
#include "game/weapons/DamageControl.h"

namespace game {

namespace {
constexpr float kGunRemovalDelay = 10;
}  // namespace

void AntiAirGunDestroyer::blameStep() {
    loosenParts();
}

void AntiAirGunDestroyer::DeadTruck() {
    burstAndSilence(false);
    // The delay keeps the object alive, so the component lookups below still work on it.
    engine::Destroy(&gameObject(), kGunRemovalDelay);
    countKill();
    engine::require(gameObject().GetComponent<AntiAirGunControl>(),
                    "the gun \"" + name() + "\" has no AntiAirGunControl")
        ->setEnabled(false);
    engine::require(gameObject().GetComponent<DamageControl>(),
                    "the gun \"" + name() + "\" has no DamageControl")
        ->setEnabled(false);
}

void AntiAirGunDestroyer::Reflect(engine::TypeBuilder<AntiAirGunDestroyer>& t) {
    reflectShared(t);
    t.field("recvForce", &AntiAirGunDestroyer::recvForce);
}

}  // namespace game
