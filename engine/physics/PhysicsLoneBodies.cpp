#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// One step of a dynamic body that meets nothing, in the order and with the operations of
// Bullet's discrete world, so it moves exactly as it would there.
void stepLoneBody(BodyRecord& b, btScalar step) {
    btRigidBody& rb = *b.rb;
    if (rb.isActive())
        rb.applyGravity();
    // Bullet's damping, with its factors worked out once for the step.
    rb.setLinearVelocity(rb.getLinearVelocity() * b.linearKeep);
    rb.setAngularVelocity(rb.getAngularVelocity() * b.angularKeep);
    // Alone in its island: a body that wants to sleep falls asleep.
    if (rb.getActivationState() == WANTS_DEACTIVATION)
        rb.setActivationState(ISLAND_SLEEPING);
    if (rb.isActive()) {
        // The solver's share: velocity from the step's forces, then the new pose (which is also
        // the interpolation pose Bullet predicted first). A body that does not turn has no
        // gyroscopic term.
        btVector3 push = rb.getTotalForce() * rb.getInvMass() * step;
        btVector3 turn = rb.getTotalTorque() * rb.getInvInertiaTensorWorld() * step;
        if ((rb.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY) &&
            !rb.getAngularVelocity().isZero())
            turn += rb.computeGyroscopicImpulseImplicit_Body(step);
        rb.setLinearVelocity(rb.getLinearVelocity() + push);
        rb.setAngularVelocity(rb.getAngularVelocity() + turn);
        btTransform next;
        const btTransform& now = rb.getWorldTransform();
        BasisBits basis = basisBits(now.getBasis());
        Vec3 spin = fromBullet(rb.getAngularVelocity());
        if (b.basisSettled && sameBits(basis, b.settledBasis) && sameBits(spin, b.settledSpin) &&
            sameBits(step, b.settledStep)) {
            // Bullet's integration turned this very basis into itself with this spin and step:
            // only the position moves (by Bullet's own sum).
            next.setBasis(now.getBasis());
            next.setOrigin(now.getOrigin() + rb.getLinearVelocity() * step);
        } else {
            btTransformUtil::integrateTransform(now, rb.getLinearVelocity(),
                                                rb.getAngularVelocity(), step, next);
            b.basisSettled = sameBits(basisBits(next.getBasis()), basis);
            b.settledBasis = basis;
            b.settledSpin = spin;
            b.settledStep = step;
        }
        // Bullet's move to the new pose, less its world inertia update: a body without a shape
        // has no inertia, so that stays zero.
        rb.setInterpolationWorldTransform(next);
        rb.setInterpolationLinearVelocity(rb.getLinearVelocity());
        rb.setInterpolationAngularVelocity(rb.getAngularVelocity());
        rb.setWorldTransform(next);
    } else {
        rb.predictIntegratedTransform(step, rb.getInterpolationWorldTransform());
    }
    rb.updateDeactivation(step);
    if (!rb.wantsSleeping()) {
        if (rb.getActivationState() != DISABLE_DEACTIVATION)
            rb.setActivationState(ACTIVE_TAG);
    } else {
        if (rb.getActivationState() == ACTIVE_TAG)
            rb.setActivationState(WANTS_DEACTIVATION);
        if (rb.getActivationState() == ISLAND_SLEEPING) {
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    rb.clearForces();
}

}  // namespace

void PhysicsWorldImpl::moveLoneBodies(float step) {
    for (auto& b : bodies) {
        if (b->inWorld)
            continue;
        btRigidBody& rb = *b->rb;
        if (!rb.isKinematicObject())
            stepLoneBody(*b, step);
        else if (rb.getActivationState() != ISLAND_SLEEPING)
            rb.saveKinematicState(step);  // its velocity follows its transform
    }
}

void PhysicsWorldImpl::setLoneBodiesGravity(const Vec3& gravity) {
    for (auto& b : bodies) {
        btRigidBody& rb = *b->rb;
        if (!b->inWorld && !rb.isStaticOrKinematicObject() && rb.isActive() &&
            !(rb.getFlags() & BT_DISABLE_WORLD_GRAVITY))
            rb.setGravity(toBullet(gravity));
    }
}

}  // namespace engine
