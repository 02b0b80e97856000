/*
 * Calls the registration function of each game area in turn, so start-up code needs a single call
 * to make all of the game's types known.
 */
#include "game/register.h"

#include "game/ads/registerAdTypes.h"
#include "game/enemies/registerEnemyTypes.h"
#include "game/frontend/registerFrontendTypes.h"
#include "game/player/registerPlayerTypes.h"
#include "game/state/registerStateTypes.h"
#include "game/weapons/registerWeaponTypes.h"

namespace game {

void registerGameTypes() {
    registerStateTypes();
    registerPlayerTypes();
    registerWeaponTypes();
    registerFrontendTypes();
    registerAdTypes();
    registerEnemyTypes();
}

}  // namespace game
