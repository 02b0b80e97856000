#include "game/register.h"

namespace game {

void registerWeaponTypes() {}

}  // namespace game
