/*
 * Adds the gunship, its two ammunition displays and the hit flash to the engine's global type
 * registry, each under a string equal to its class name.
 */
#include "game/player/registerPlayerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/HittedGUI.h"
#include "game/player/LeaveBullets.h"
#include "game/player/LeavesBullets2.h"
#include "game/player/PlayerControl.h"

namespace game {

void registerPlayerTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::global();
    registry.add<PlayerControl>("PlayerControl");
    registry.add<LeaveBullets>("LeaveBullets");
    registry.add<LeavesBullets2>("LeavesBullets2");
    registry.add<HittedGUI>("HittedGUI");
}

}  // namespace game
