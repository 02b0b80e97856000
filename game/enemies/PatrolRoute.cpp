/*
 * Keeps the ordered points of a route and moves followers along it. GetClosestPatrolPoint
 * refreshes the cached positions and picks the entry point; FollowStep then reads only that cache,
 * so a point moved later goes unnoticed until the next search. The follower owns its index and
 * direction and passes them in by reference, which lets several followers share one route. The
 * list of patrollers is bookkeeping and has no effect on the steering.
 */
#include "game/enemies/PatrolRoute.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

using engine::Vec3;

void PatrolRoute::Register(engine::GameObject* patroller) {
    activePatrollers.emplace_back(patroller);
}

void PatrolRoute::UnRegister(engine::GameObject* patroller) {
    auto it = std::find_if(activePatrollers.begin(), activePatrollers.end(),
                           [patroller](const auto& ref) { return ref.get() == patroller; });
    if (it != activePatrollers.end())
        activePatrollers.erase(it);
}

int PatrolRoute::GetClosestPatrolPoint(const Vec3& position) {
    const int count = static_cast<int>(patrolPoints.size());
    if (count == 0)
        return 0;
    int best = 0;
    float bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        PatrolPoint& point = *patrolPoints[i];
        point.position = point.transform().position();
        Vec3 offset = point.position - position;
        // Squared distances keep the same order as real ones, so no root is needed.
        float distance = glm::dot(offset, offset);
        // The first point seeds the search, and the strict comparison lets the lowest index win a
        // tie.
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    // The last point of a back-and-forth route has no leg onward; wrapping to point 0 is right
    // only for a loop.
    if (pingPong && best >= count - 1)
        return best;
    // Already past the closest point in the direction of travel: head for the next one.
    int next = (best + 1) % count;
    Vec3 leg = patrolPoints[next]->position - patrolPoints[best]->position;
    Vec3 approach = patrolPoints[best]->position - position;
    // With best at x = 0 and next at x = 10, a start at x = 3 gives opposite directions, 180
    // degrees, and picks next; a start at x = -3 gives 0 degrees and picks best.
    return engine::math::angle(leg, approach) > 120 ? next : best;
}

int PatrolRoute::GetIndexOfPatrolPoint(const PatrolPoint* point) const {
    for (std::size_t i = 0; i < patrolPoints.size(); ++i) {
        if (patrolPoints[i].get() == point)
            return static_cast<int>(i);
    }
    return -1;
}

engine::GameObject* PatrolRoute::InsertPatrolPointAt(int index) {
    engine::World& world = engine::Engine::current().world();
    engine::GameObject* object = world.create("PatrolPoint" + std::to_string(index));
    object->transform().SetParent(&transform(), false);
    auto* point = object->AddComponent<PatrolPoint>();
    const int count = static_cast<int>(patrolPoints.size());
    auto worldPos = [this](int i) { return patrolPoints[i]->transform().position(); };
    if (count == 0) {
        object->transform().setLocalPosition(Vec3(0));
        // The cache is written by hand after placing the object, because FollowStep does not look
        // at the transform.
        point->position = object->transform().position();
        patrolPoints.emplace_back(point);
        return object;
    }
    if (pingPong && count >= 2 && (index == 0 || index == count)) {
        // Extends an open route beyond its end, continuing the last leg.
        bool atStart = index == 0;
        // With points at x = 0 and x = 10, an insert at the start lands at -10 and one at the end
        // at 20.
        Vec3 p = atStart ? 2.0f * worldPos(0) - worldPos(1)
                         : 2.0f * worldPos(count - 1) - worldPos(count - 2);
        object->transform().setPosition(p);
        point->position = p;
        patrolPoints.insert(atStart ? patrolPoints.begin() : patrolPoints.end(), point);
        return object;
    }
    // Wraps any index into 0..count-1, negative ones too: with 4 points, 4 becomes 0 and -1
    // becomes 3.
    index = ((index % count) + count) % count;
    // Index 0 has the last point as its predecessor, so the new point halves the closing leg of a
    // loop. With a single point both are 0 and the new one lands on top of it.
    int previous = index - 1 < 0 ? count - 1 : index - 1;
    Vec3 p = 0.5f * (worldPos(previous) + worldPos(index));
    object->transform().setPosition(p);
    point->position = p;
    patrolPoints.insert(patrolPoints.begin() + index, point);
    return object;
}

void PatrolRoute::RemovePatrolPointAt(int index) {
    // The index check throws before anything is changed, so a bad index leaves the route as it
    // was.
    PatrolPoint* point = patrolPoints[checkedIndex(index)].get();
    patrolPoints.erase(patrolPoints.begin() + index);
    if (point)
        engine::Destroy(&point->gameObject());
}

int PatrolRoute::checkedIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(patrolPoints.size()))
        throw engine::MissingReference("MissingReference: PatrolRoute \"" + name() +
                                       "\" has no patrol point " + std::to_string(index));
    return index;
}

void PatrolRoute::FollowStep(engine::Transform& character, int& nextPatrolPoint,
                             int& patrolDirection, float patrolPointRadius, float moveSpeed,
                             float angularSpeed) const {
    const int count = static_cast<int>(patrolPoints.size());
    if (count == 0)
        return;
    Vec3 v = patrolPoints[checkedIndex(nextPatrolPoint)]->position - character.position();
    if (glm::dot(v, v) < patrolPointRadius * patrolPointRadius) {
        nextPatrolPoint += patrolDirection;
        // Running backward past point 0 turns the follower round: index -1 becomes 1 with
        // direction +1.
        if (nextPatrolPoint < 0) {
            nextPatrolPoint = 1;
            patrolDirection = 1;
        }
        if (nextPatrolPoint >= count) {
            if (pingPong) {
                // With 4 points, index 4 becomes 2 with direction -1, since point 3 has just been
                // reached.
                patrolDirection = -1;
                nextPatrolPoint = count - 2;
            } else {
                nextPatrolPoint = 0;
            }
        }
    }
    // This frame still steers towards the point measured above (possibly the one just reached).
    float dt = engine::Time::deltaTime();
    engine::Quat look = engine::math::lookRotation(engine::math::normalized(v));
    // The blend covers a share of the remaining turn: at 0.02 s per frame and a rate of 0.3 that
    // is 0.006.
    character.setRotation(engine::math::nlerp(character.rotation(), look, dt * angularSpeed));
    // Moves along the newly turned nose and not along v, so the path bends towards the point in an
    // arc.
    character.setPosition(character.position() + character.forward() * (moveSpeed * dt));
}

void PatrolRoute::Reflect(engine::TypeBuilder<PatrolRoute>& t) {
    t.field("pingPong", &PatrolRoute::pingPong)
        .field("patrolPoints", &PatrolRoute::patrolPoints)
        .field("WaypointsColor", &PatrolRoute::WaypointsColor)
        .field("drawGizmos", &PatrolRoute::drawGizmos)
        .method("Register", &PatrolRoute::Register)
        .method("UnRegister", &PatrolRoute::UnRegister);
}

}  // namespace game
