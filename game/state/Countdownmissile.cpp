/*
 * Builds on the shared TouchDriver helpers for registration and reset; the reset additionally
 * zeroes this class's three ammunition counters.
 */
#include "game/state/Countdownmissile.h"

#include "game/player/PlayerControl.h"

namespace game {

void Countdownmissile::Reflect(engine::TypeBuilder<Countdownmissile>& t) {
    reflectDriverFields(t);
}

void Countdownmissile::resetClassState() {
    resetDriverState();
    c_bulletCount = 0;
    c_meddiummissilecount = 0;
    c_meddiumguidemissilecount = 0;
}

}  // namespace game
