#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/RouteFollower.h"

namespace game {

/// An enemy helicopter patrolling its route; within 300 of the player it hands over to
/// HelicopterBehaviourF for good.
class HelicopterBehaviour : public RouteFollower {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> Target;
    /// Caches the own object, registers the parent with the route, finds the player.
    void Start() override;
    /// Hangs beyond 600, hands over below 300, else flies one route step.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<HelicopterBehaviour>& t);
};

}  // namespace game
