#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/PatrolRoute.h"

namespace game {

/// The route-following part shared by patrol boats, trucks and patrolling helicopters: the
/// route, its tuning and the follower's place on it.
class RouteFollower : public engine::Component {
  public:
    /// The route to follow.
    engine::Ref<PatrolRoute> patrolRoute;
    /// Arrival radius around a point.
    float patrolPointRadius = 0.5f;
    /// Forward speed.
    float moveSpeed = 10;
    /// Turn rate factor.
    float angularSpeed = 0.3f;

  protected:
    engine::Ref<engine::Transform> character;
    int nextPatrolPoint = 0;
    int patrolDirection = 1;

  public:
    /// Index of the point being approached.
    int NextPatrolPoint() const { return nextPatrolPoint; }
    /// +1 forward along the route, -1 backward.
    int PatrolDirection() const { return patrolDirection; }

  protected:
    /// One route step of the cached character.
    void followRoute() {
        patrolRoute->FollowStep(*character, nextPatrolPoint, patrolDirection, patrolPointRadius,
                                moveSpeed, angularSpeed);
    }
    /// Registers the route's fields in each follower's Reflect.
    template <class T>
    static void reflectRoute(engine::TypeBuilder<T>& t) {
        t.field("patrolRoute", &RouteFollower::patrolRoute)
            .field("patrolPointRadius", &RouteFollower::patrolPointRadius)
            .field("moveSpeed", &RouteFollower::moveSpeed)
            .field("angularSpeed", &RouteFollower::angularSpeed);
    }
};

}  // namespace game
