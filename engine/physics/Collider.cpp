/*
 * Keeps a collider registered with the current physics world while it is enabled, and answers
 * questions about its body and bounds from the world's record of it.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::current())
        world->addCollider(*this);
    else
        Log::error(typeName() + " on \"" + gameObject().path() + "\": physics is not installed");
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::current())
        world->removeCollider(*this);
}

void Collider::OnDestroy() {
    OnDisable();
}

Rigidbody* Collider::attachedRigidbody() const {
    // A placed record already knows its owner. Until then the walk starts at the collider's own
    // object and takes the nearest body that is active and enabled.
    if (record_ && record_->placed)
        return record_->owner ? record_->owner->body : nullptr;
    for (Transform* t = &transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody>();
            body && body->isActiveAndEnabled())
            return body;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    Bounds b;
    b.center = transform().position();
    PhysicsWorld* world = PhysicsWorld::current();
    if (!record_ || !world)
        return b;
    // The flush comes before the shape is read. A record still without a shape afterwards gives a
    // box of zero size at the object's position.
    world->impl().flush();
    if (!record_->shape)
        return b;
    btVector3 lo, hi;
    record_->shape->getAabb(world->impl().shapeTransform(*record_), lo, hi);
    b.center = fromBullet((lo + hi) * 0.5f);
    b.extents = fromBullet((hi - lo) * 0.5f);
    return b;
}

}  // namespace engine
