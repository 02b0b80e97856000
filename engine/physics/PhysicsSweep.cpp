#include <btBulletDynamicsCommon.h>

#include <optional>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// A body that moved more than this share of its bounding radius in one step is swept.
constexpr float kSweepShare = 0.5f;

// The part of a body nearest to a point: the side of the contact the body reports.
ColliderRecord* partNearest(const PhysicsWorldImpl& world, const BodyRecord& body,
                            const btVector3& point) {
    ColliderRecord* best = body.parts.front();
    btScalar bestDistance = BT_LARGE_FLOAT;
    for (ColliderRecord* part : body.parts) {
        btScalar d = (world.shapeTransform(*part).getOrigin() - point).length2();
        if (d < bestDistance) {
            best = part;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

bool PhysicsWorldImpl::stopsBody(const BodyRecord& body, const ColliderRecord& other) const {
    const btCollisionObject* object = objectOf(other);
    if (other.owner == &body || !object || !object->hasContactResponse() ||
        passesThrough(body, other))
        return false;
    for (const ColliderRecord* part : body.parts) {
        if (ignoring(part->id, other.id))
            return false;
    }
    return true;
}

void PhysicsWorldImpl::noteMovingBodies() {
    sweeps.clear();
    for (auto& b : bodies) {
        if (b->inWorld && !b->parts.empty() && !b->settings.kinematic && b->rb->isActive())
            sweeps.push_back({b.get(), fromBullet(b->rb->getWorldTransform().getOrigin())});
    }
}

void PhysicsWorldImpl::stopFastBodiesAtWhatTheyMet() {
    swept.clear();
    for (const Sweep& s : sweeps) {
        BodyRecord& body = *s.body;
        btRigidBody& rb = *body.rb;
        btVector3 from = toBullet(s.from), to = rb.getWorldTransform().getOrigin();
        // Forces act within the step, so what counts is how far the body went in it.
        if ((to - from).length() <= body.radius * kSweepShare)
            continue;
        const btBroadphaseProxy* proxy = rb.getBroadphaseHandle();
        std::optional<SegmentHit> met;
        for (const SegmentHit& hit : castSegment(from, to, proxy->m_collisionFilterGroup,
                                                 proxy->m_collisionFilterMask, layerOf(rb))) {
            if ((!met || hit.fraction < met->fraction) && stopsBody(body, *hit.record))
                met = hit;
        }
        if (!met)
            continue;
        // The body stands where its path met the surface and no longer moves into it; the
        // contact is reported from this step, at that point.
        btVector3 point = from.lerp(to, met->fraction);
        btTransform pose = rb.getWorldTransform();
        pose.setOrigin(point);
        rb.setWorldTransform(pose);
        rb.setInterpolationWorldTransform(pose);
        world->updateSingleAabb(&rb);
        btVector3 normal = toBullet(met->normal);
        btVector3 otherVelocity =
            met->record->owner ? met->record->owner->rb->getLinearVelocity() : btVector3(0, 0, 0);
        btScalar inward = (rb.getLinearVelocity() - otherVelocity).dot(normal);
        if (inward < 0)
            rb.setLinearVelocity(rb.getLinearVelocity() - normal * inward);
        ColliderRecord* part = partNearest(*this, body, point);
        swept.push_back({pairKey(part->id, met->record->id), part, met->record, fromBullet(point),
                         met->normal});
    }
}

}  // namespace engine
