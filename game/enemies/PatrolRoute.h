#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/PatrolPoint.h"

namespace game {

/// An ordered list of patrol points, followed as a closed loop or back and forth.
class PatrolRoute : public engine::Component {
  public:
    /// False: after the last point comes point 0; true: reverse at either end.
    bool pingPong = false;
    /// The route, in order.
    std::vector<engine::Ref<PatrolPoint>> patrolPoints;
    /// Colour of the route in editor drawings.
    engine::Color WaypointsColor{1, 0, 0, 1};
    /// Whether editor drawings show the route.
    bool drawGizmos = true;

  private:
    std::vector<engine::Ref<engine::GameObject>> activePatrollers;

  public:
    /// Adds an object to the followers of this route (no duplicate check).
    void Register(engine::GameObject* patroller);
    /// Removes the first occurrence of an object from the followers.
    void UnRegister(engine::GameObject* patroller);
    /// Index of the point to head for first from position (refreshes every cached point); 0 when
    /// the route is empty.
    int GetClosestPatrolPoint(const engine::Vec3& position);
    /// Index of the first entry equal to point, -1 when none.
    int GetIndexOfPatrolPoint(const PatrolPoint* point) const;
    /// Creates a route point for index (0..count) and returns its object.
    engine::GameObject* InsertPatrolPointAt(int index);
    /// Removes the point at index from the route and destroys its object at once.
    void RemovePatrolPointAt(int index);

    /// One frame of following the route: advances the index on arrival, turns towards the
    /// point and moves forward. Does nothing on an empty route.
    void FollowStep(engine::Transform& character, int& nextPatrolPoint, int& patrolDirection,
                    float patrolPointRadius, float moveSpeed, float angularSpeed) const;
    /// The objects registered as following this route.
    const std::vector<engine::Ref<engine::GameObject>>& ActivePatrollers() const {
        return activePatrollers;
    }

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<PatrolRoute>& t);

  private:
    /// index itself; throws MissingReference naming the route when it has no such point.
    int checkedIndex(int index) const;
};

}  // namespace game
