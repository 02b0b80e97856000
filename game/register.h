#pragma once

namespace game {

/// Registers every game component type and enum with the engine's type registry.
void registerGameTypes();

/// Each subsystem's part of the registration.
void registerStateTypes();
void registerWeaponTypes();
void registerFrontendTypes();
void registerEnemyTypes();

}  // namespace game
