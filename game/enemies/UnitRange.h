#pragma once

#include "game/state/GlobalGameState.h"

namespace game {

/// Range of a gun or turret by its kind: 0 a destroyer's, 1 a patrol boat's, else 0.
inline float rangeOfKind(int kind) {
    if (kind == 0)
        return GlobalGameState::S_DESTROYRANGE;
    if (kind == 1)
        return GlobalGameState::S_BOATRANGE;
    return 0;
}

}  // namespace game
