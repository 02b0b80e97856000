#include "engine/physics/SpringJoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void SpringJoint::Reflect(TypeBuilder<SpringJoint>& t) {
    t.field("anchor", &SpringJoint::anchor)
        .field("spring", &SpringJoint::spring)
        .field("damper", &SpringJoint::damper)
        .field("minDistance", &SpringJoint::minDistance)
        .field("maxDistance", &SpringJoint::maxDistance);
}

void SpringJoint::Awake() {
    if (!GetComponent<Rigidbody>())
        gameObject().AddComponent<Rigidbody>()->useGravity = false;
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
