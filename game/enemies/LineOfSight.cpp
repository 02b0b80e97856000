/*
 * Casts one ray towards the player and judges by the layer of the collider it reports; a ray that
 * meets nothing counts as clear sight.
 */
#include "game/enemies/LineOfSight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

namespace game {

bool playerHidden(const engine::Vec3& origin, const engine::Vec3& playerPosition, float range) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, engine::math::normalized(playerPosition - origin), hit,
                                  range))
        return false;
    return engine::Layers::LayerToName(hit.gameObject->layer()) != "Player";
}

}  // namespace game
