#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/PatrolRoute.h"

namespace game {

/// An enemy helicopter patrolling its route; within 300 of the player it hands over to
/// HelicopterBehaviourF for good.
class HelicopterBehaviour : public engine::Component {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> Target;
    /// The route to fly.
    engine::Ref<PatrolRoute> patrolRoute;
    /// Arrival radius around a point.
    float patrolPointRadius = 0.5f;
    /// Forward speed.
    float moveSpeed = 10;
    /// Turn rate factor.
    float angularSpeed = 0.3f;

  private:
    engine::Ref<engine::Transform> character;
    int nextPatrolPoint = 0;
    int patrolDirection = 1;

  public:
    /// Caches the own object, registers the parent with the route, finds the player.
    void Start() override;
    /// Hangs beyond 600, hands over below 300, else flies one route step.
    void Update() override;

    /// Index of the point being approached.
    int NextPatrolPoint() const { return nextPatrolPoint; }

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<HelicopterBehaviour>& t);
};

}  // namespace game
