#include "game/register.h"

namespace game {

void registerFrontendTypes() {}

}  // namespace game
