#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/PatrolRoute.h"

namespace game {

/// Steers its object along a patrol route, looping or back and forth.
class PatrolMoveController : public engine::Component {
  public:
    /// The route to follow.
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
    /// Registers with the route and picks the first point.
    void Start() override;
    /// One route step.
    void Update() override;

    /// Index of the point being approached.
    int NextPatrolPoint() const { return nextPatrolPoint; }
    /// +1 forward along the route, -1 backward.
    int PatrolDirection() const { return patrolDirection; }

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<PatrolMoveController>& t);
};

}  // namespace game
