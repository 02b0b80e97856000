#include "game/register.h"

namespace game {

void registerStateTypes() {}

}  // namespace game
