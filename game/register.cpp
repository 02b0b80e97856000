#include "game/register.h"

namespace game {

void registerGameTypes() {
    registerStateTypes();
    registerWeaponTypes();
    registerFrontendTypes();
    registerEnemyTypes();
}

}  // namespace game
