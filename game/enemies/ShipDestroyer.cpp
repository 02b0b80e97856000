/*
 * Takes a ship from its last hit to its removal. The death step stops guns, turrets and patrol and
 * sets deadFlag; Update then sinks the hull frame by frame, and only when sinkStep reports it deep
 * enough is the object destroyed and the kill counted.
 */
#include "game/enemies/ShipDestroyer.h"

#include "engine/core/World.h"
#include "game/enemies/PatrolMoveController.h"
#include "game/enemies/Sinking.h"

namespace game {

void ShipDestroyer::Start() {
    UnitDestroyer::Start();
    myTransform = &transform();
}

void ShipDestroyer::Update() {
    // The short circuit matters: sinkStep moves the ship, so it must not run before deadFlag is
    // set.
    if (!deadFlag || !sinkStep(*myTransform))
        return;
    engine::Destroy(&gameObject());
    countKill();
}

void ShipDestroyer::blameStep() {
    if (auto* patrol = gameObject().GetComponent<PatrolMoveController>())
        patrol->setEnabled(false);
}

void ShipDestroyer::DeadShip() {
    burstAndSilence(true);
    silenceTurrets(turret);
    deadFlag = true;
    engine::require(gameObject().GetComponent<PatrolMoveController>(),
                    "the ship \"" + name() + "\" has no PatrolMoveController")
        ->setEnabled(false);
}

void ShipDestroyer::Reflect(engine::TypeBuilder<ShipDestroyer>& t) {
    reflectShared(t);
    t.field("turret", &ShipDestroyer::turret);
}

}  // namespace game
