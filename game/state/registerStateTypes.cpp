/*
 * Enters the state components in the global type registry under fixed names, which lookups by type
 * name, such as requireComponentNamed, have to match.
 */
#include "game/state/registerStateTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/state/Countdownmissile.h"
#include "game/state/GlobalEngine.h"
#include "game/state/GlobalGameState.h"

namespace game {

void registerStateTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::global();
    registry.add<GlobalEngine>("GlobalEngine");
    registry.add<GlobalGameState>("GlobalGameState");
    registry.add<Countdownmissile>("Countdownmissile");
}

}  // namespace game
