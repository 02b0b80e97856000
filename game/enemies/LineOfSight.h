#pragma once

#include "engine/core/Math.h"

namespace game {

/// Sight test of enemy gunners: a ray from origin towards the player, at most range long, that
/// meets a collider on a layer other than "Player" means the player is hidden.
bool playerHidden(const engine::Vec3& origin, const engine::Vec3& playerPosition, float range);

}  // namespace game
