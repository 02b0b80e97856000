#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// A body asleep in the simulation whose pose nobody set before this step.
bool restingBody(const btCollisionObject& object) {
    if (object.getUserIndex() != kBodyTag || object.getActivationState() != ISLAND_SLEEPING)
        return false;
    return !static_cast<const BodyRecord*>(object.getUserPointer())->movedThisStep;
}

// A collider of no body that nobody moved before this step.
bool restingStatic(const btCollisionObject& object) {
    if (object.getUserIndex() != kColliderTag)
        return false;
    const auto* record = static_cast<const ColliderRecord*>(object.getUserPointer());
    return !record->owner && !record->movedThisStep;
}

}  // namespace

bool pairAtRest(const btCollisionObject& a, const btCollisionObject& b) {
    // Neither side moves in the step: the contacts found with these very poses still hold.
    return (restingBody(a) && restingStatic(b)) || (restingBody(b) && restingStatic(a));
}

}  // namespace engine
