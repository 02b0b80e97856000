#pragma once

namespace game {

/// Registers the weapons, projectiles, damage and explosions.
void registerWeaponTypes();

}  // namespace game
