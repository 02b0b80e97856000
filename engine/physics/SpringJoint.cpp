/*
 * Holds an object near an anchor by one of two routes. While enabled, the joint is listed with the
 * current PhysicsWorld, and with time running Update does no more than clear its own velocity.
 * When the time scale is 0, Update integrates the same spring itself on unscaled time and writes
 * the transform directly. frozenVelocity_ carries the motion from one frozen frame to the next.
 */
#include "engine/physics/SpringJoint.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void SpringJoint::Reflect(TypeBuilder<SpringJoint>& t) {
    t.field("anchor", &SpringJoint::anchor)
        .field("spring", &SpringJoint::spring)
        .field("damper", &SpringJoint::damper)
        .field("minDistance", &SpringJoint::minDistance)
        .field("maxDistance", &SpringJoint::maxDistance)
        .method("SetAnchorX", &SpringJoint::SetAnchorX);
}

// A body that is already there keeps its own gravity setting; only one added here has it turned
// off.
void SpringJoint::Awake() {
    if (!GetComponent<Rigidbody>())
        gameObject().AddComponent<Rigidbody>()->useGravity = false;
}

void SpringJoint::Update() {
    if (Time::timeScale() > 0) {
        // Cleared while time runs, so that the next freeze starts from rest and not with speed
        // left from an earlier one.
        frozenVelocity_ = Vec3(0);
        return;
    }
    const float step = Time::unscaledDeltaTime();
    Rigidbody* body = GetComponent<Rigidbody>();
    if (step <= 0 || (body && body->isKinematic))
        return;
    Vec3 position = transform().position();
    Vec3 offset = position - worldAnchor();
    float distance = math::length(offset);
    float low = std::max(0.0f, minDistance);
    // Inside the range rest equals distance and the stretch is zero. With limits 2 and 3, a
    // distance of 5 gives rest 3 and stretch 2. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires.
    float rest = std::clamp(distance, low, std::max(low, maxDistance));
    // At the anchor itself there is no direction to pull in, and the next step would divide by
    // zero.
    if (distance <= 0 || !math::isFinite(offset))
        return;
    Vec3 stretch = offset * ((distance - rest) / distance);
    float m = body && body->mass > 0 ? body->mass : 1.0f;
    float k = std::max(0.0f, spring) / m;
    float c = std::max(0.0f, damper) / m;
    // Implicit step: spring and damper act on the new velocity, which moves to the left side and
    // becomes the divisor. With k 10, c 0.2, step 0.02 and stretch 1 from rest, this gives -0.2 /
    // 1.008, about -0.198. The divisor is never below 1, so a large k cannot blow the velocity up.
    frozenVelocity_ = (frozenVelocity_ - stretch * (step * k)) / (1 + step * c + step * step * k);
    transform().setPosition(position + frozenVelocity_ * step);
}

void SpringJoint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::current())
        world->addSpring(*this);
}

void SpringJoint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::current())
        world->removeSpring(*this);
}

void SpringJoint::OnDestroy() {
    OnDisable();
}

Vec3 SpringJoint::worldAnchor() const {
    const Transform* parent = transform().parent();
    return parent ? parent->TransformPoint(anchor) : anchor;
}

}  // namespace engine
