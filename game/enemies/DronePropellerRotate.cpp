/*
 * Spins a propeller, scaling each turn by the frame time to keep the rate steady.
 */
#include "game/enemies/DronePropellerRotate.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void DronePropellerRotate::Update() {
    transform().Rotate(transform().forward(), -500 * engine::Time::deltaTime());
}

}  // namespace game
