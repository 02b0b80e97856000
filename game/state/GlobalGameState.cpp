/*
 * Adds the ammunition counters to the shared driver's reset and forwards touch input.
 */
#include "game/state/GlobalGameState.h"

#include "game/player/PlayerControl.h"

namespace game {

void GlobalGameState::Reflect(engine::TypeBuilder<GlobalGameState>& t) {
    reflectDriverFields(t);
}

void GlobalGameState::resetClassState() {
    resetDriverState();
    c_bulletCount = 0;
    c_missileCount = 0;
    c_guideMissileCount = 0;
}

void GlobalGameState::forwardInput() {
    // Neither reference is tested here: TouchDriver::Update checks ctrl and player before it
    // calls.
    player->ControlByTouch(ctrl.get(), this);
}

}  // namespace game
