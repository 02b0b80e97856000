#pragma once

namespace game {

/// Registers the enemy units, their routes and destroyers, the radar and the aiming focus.
void registerEnemyTypes();

}  // namespace game
