#pragma once

namespace game {

/// Registers every game component type and enum with the engine's type registry.
void registerGameTypes();

}  // namespace game
