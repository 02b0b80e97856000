#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// A body moving more than this share of its bounding radius in one step is swept.
constexpr float kSweepShare = 0.5f;
// A stopped body is left this share of its radius inside what it met, so the next step's
// collision detection finds the contact.
constexpr float kStopDepthShare = 0.5f;

// The nearest solid collider on a fast body's path, leaving out its own colliders, colliders
// set to ignore it, triggers, and colliders the path starts in.
struct PathCollector : btCollisionWorld::ClosestRayResultCallback {
    PathCollector(const PhysicsWorldImpl& world, const BodyRecord& body, const btVector3& from,
                  const btVector3& to)
        : ClosestRayResultCallback(from, to), world(world), body(body) {
        const btBroadphaseProxy* proxy = body.rb->getBroadphaseHandle();
        m_collisionFilterGroup = proxy->m_collisionFilterGroup;
        m_collisionFilterMask = proxy->m_collisionFilterMask;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        const btCollisionObject* object = result.m_collisionObject;
        if (object == body.rb.get() || !object->hasContactResponse())
            return m_closestHitFraction;
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* r = world.colliderAt(object, child);
        if (!r || r->owner == &body || ignoredByBody(*r) ||
            shapeContains(*r->shape, world.shapeTransform(*r).invXform(m_rayFromWorld)))
            return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }

    bool ignoredByBody(const ColliderRecord& r) const {
        return std::any_of(body.parts.begin(), body.parts.end(), [&](const ColliderRecord* part) {
            return world.ignoring(part->id, r.id);
        });
    }

    const PhysicsWorldImpl& world;
    const BodyRecord& body;
};

}  // namespace

void PhysicsWorldImpl::noteFastBodies(float step) {
    sweeps.clear();
    for (auto& b : bodies) {
        const btRigidBody& rb = *b->rb;
        if (!b->inWorld || b->parts.empty() || b->settings.kinematic || !rb.isActive())
            continue;
        float motion = rb.getLinearVelocity().length() * step;
        if (motion > b->radius * kSweepShare)
            sweeps.push_back({b.get(), fromBullet(rb.getWorldTransform().getOrigin())});
    }
}

void PhysicsWorldImpl::stopFastBodiesAtWhatTheyMet() {
    for (const Sweep& s : sweeps) {
        btRigidBody& rb = *s.body->rb;
        btVector3 from = toBullet(s.from), to = rb.getWorldTransform().getOrigin();
        if ((to - from).length2() <= 0)
            continue;
        PathCollector path(*this, *s.body, from, to);
        world->rayTest(from, to, path);
        if (!path.hasHit())
            continue;
        btVector3 direction = (to - from).normalized();
        btScalar back =
            std::min(s.body->radius * kStopDepthShare, (path.m_hitPointWorld - from).length());
        btTransform pose = rb.getWorldTransform();
        pose.setOrigin(path.m_hitPointWorld - direction * back);
        rb.setWorldTransform(pose);
        rb.setInterpolationWorldTransform(pose);
        world->updateSingleAabb(&rb);
    }
}

}  // namespace engine
