/*
 * Adds a truck's own steps to the shared damage and death path. Showing damage already stops the
 * driving and frees the rigid bodies; death silences the weapons and counts the kill at once,
 * while the wreck stays a few seconds.
 */
#include "game/enemies/TruckDestroyer.h"

#include "engine/core/World.h"
#include "game/enemies/TruckBehaviours.h"

namespace game {

namespace {
constexpr float kTruckRemovalDelay = 6;
}  // namespace

void TruckDestroyer::blameStep() {
    if (auto* drive = gameObject().GetComponent<TruckBehaviours>())
        drive->setEnabled(false);
    loosenParts();
}

void TruckDestroyer::DeadTruck() {
    burstAndSilence(false);
    silenceTurrets(turret);
    engine::Destroy(&gameObject(), kTruckRemovalDelay);
    // Hits on the wreck lead here again; countKill ignores the repeats.
    countKill();
    engine::require(gameObject().GetComponent<TruckBehaviours>(),
                    "the truck \"" + name() + "\" has no TruckBehaviours")
        ->setEnabled(false);
}

void TruckDestroyer::Reflect(engine::TypeBuilder<TruckDestroyer>& t) {
    reflectShared(t);
    t.field("recvForce", &TruckDestroyer::recvForce).field("turret", &TruckDestroyer::turret);
}

}  // namespace game
