#include "game/register.h"

namespace game {

void registerEnemyTypes() {}

}  // namespace game
