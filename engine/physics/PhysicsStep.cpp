/*
 * Carries game-side changes into the Bullet world before a step and the simulated poses back out
 * after it. Settings, drag, poses and shape keys are compared with what each record last saw; a
 * changed shape or setting is only marked or queued here, and flush does the rebuilding. Springs
 * and pending pushes work with the settings stored by that rebuild. The last position and rotation
 * in a body's record separate a move by game code from one by the simulation.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace engine {
namespace {

// Bullet damps by (1 - d)^step; drag per second slows by 1 / (1 + drag * step) each step.
float dampingFor(float drag, float step) {
    // The negated test also catches a NaN drag; a step of zero would divide by zero below.
    if (!(drag > 0) || step <= 0)
        return 0;
    // With drag 1 and step 0.02, perStep is 1 / 1.02 = 0.980; raised to the 50th power it is
    // 0.372, so the damping is 0.628. Bullet's 0.372^0.02 gives 0.980 back.
    float perStep = 1.0f / (1.0f + drag * step);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / step), 0.0f, 1.0f);
}

bool nonZero(const Vec3& v) {
    return v != Vec3(0);
}

}  // namespace

BasisBits basisBits(const btMatrix3x3& m) {
    static_assert(sizeof(BasisBits) == sizeof(btMatrix3x3));
    BasisBits bits;
    std::memcpy(bits.data(), &m, sizeof(bits));
    return bits;
}

void PhysicsWorldImpl::syncBody(BodyRecord& b, float step) {
    // poseSet is used up here, so a pose set since the last sync counts as a move for one step,
    // even when the comparison below finds nothing new.
    b.movedThisStep = b.poseSet;
    b.poseSet = false;
    Rigidbody& body = *b.body;
    btRigidBody& rb = *b.rb;
    if (body.drag != b.drag || body.angularDrag != b.angularDrag || step != b.dampingStep) {
        b.drag = body.drag;
        b.angularDrag = body.angularDrag;
        b.dampingStep = step;
        rb.setDamping(dampingFor(body.drag, step), dampingFor(body.angularDrag, step));
        // What the simulation's damping keeps of the velocities in one step.
        b.linearKeep = std::pow(btScalar(1) - rb.getLinearDamping(), step);
        b.angularKeep = std::pow(btScalar(1) - rb.getAngularDamping(), step);
    }
    Transform& t = body.transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (p == b.lastPosition && q == b.lastRotation)
        return;
    if (!math::isFinite(p) || !math::isFinite(q)) {
        Log::error("Rigidbody on \"" + body.gameObject().path() +
                   "\": refused a non-finite position or rotation");
        t.setPosition(b.lastPosition);
        t.setRotation(b.lastRotation);
        return;
    }
    // Game code moved the object: the body follows (a kinematic body derives its velocity).
    btTransform pose = toBullet(p, q);
    b.basisWritten = false;
    rb.setWorldTransform(pose);
    // Moving the interpolation pose too makes this a teleport. For a kinematic body it stays
    // behind, since Bullet derives the velocity from the gap between the two poses.
    if (!b.settings.kinematic) {
        rb.setInterpolationWorldTransform(pose);
        if (!body.sleepRequested_)
            rb.activate(true);
    }
    b.lastPosition = p;
    b.lastRotation = q;
    b.movedThisStep = true;
}

void PhysicsWorldImpl::syncBeforeStep(float step) {
    for (auto& b : bodies) {
        if (settingsOf(*b->body) != b->settings) {
            b->dirty = true;
            someBodyDirty = true;
        }
        syncBody(*b, step);
    }
    // Colliders whose shape changed are rebuilt; own objects follow their transforms.
    std::vector<ColliderRecord*> changed;
    for (auto& r : colliders) {
        r->movedThisStep = false;
        if (!r->placed)
            continue;
        // Equal bits settle it at once; else the values are compared (a -0 equals a 0).
        ShapeKey key = shapeKeyOf(*r);
        // A key holding a NaN differs from itself by value, so that collider is rebuilt at each
        // step; keyHasNaN keeps the bit test from hiding this.
        if (!(!r->keyHasNaN && sameBits(key, r->key)) && key != r->key) {
            changed.push_back(r.get());
            continue;
        }
        if (!r->object)
            continue;
        Vec3 p;
        Quat q;
        shapePose(*r, p, q);
        if (p == r->lastPosition && q == r->lastRotation)
            continue;
        if (!math::isFinite(p) || !math::isFinite(q)) {
            Log::error("Collider on \"" + describe(*r->collider) +
                       "\": refused a non-finite position or rotation");
            continue;
        }
        r->object->setWorldTransform(toBullet(p, q));
        world->updateSingleAabb(r->object.get());
        r->lastPosition = p;
        r->lastRotation = q;
        r->movedThisStep = true;
    }
    for (ColliderRecord* r : changed) {
        unplace(*r);
        unplaced.push_back(r);
    }
}

void PhysicsWorldImpl::applySprings(float step) {
    for (SpringJoint* joint : springs) {
        Rigidbody* body = joint->GetComponent<Rigidbody>();
        if (!body || !body->body_ || body->body_->settings.kinematic)
            continue;
        Vec3 anchor = joint->worldAnchor();
        if (!math::isFinite(anchor)) {
            Log::error("SpringJoint on \"" + joint->gameObject().path() +
                       "\": refused a non-finite anchor");
            continue;
        }
        btRigidBody& rb = *body->body_->rb;
        Vec3 offset = fromBullet(rb.getWorldTransform().getOrigin()) - anchor;
        float distance = math::length(offset);
        float low = std::max(0.0f, joint->minDistance);
        // The nearest allowed distance. With limits 1 and 3, distance 5 gives rest 3 and a pull
        // inward, distance 0.5 gives rest 1 and a push outward, and distance 2 needs no spring.
        // The inner max keeps the clamp bounds in order.
        float rest = std::clamp(distance, low, std::max(low, joint->maxDistance));
        if (distance <= 0 || distance == rest)
            continue;
        Vec3 stretch = offset * ((distance - rest) / distance);
        // Implicit integration of the damped spring: stable for any stiffness.
        float m = body->body_->settings.mass;
        float k = std::max(0.0f, joint->spring) / m;
        float c = std::max(0.0f, joint->damper) / m;
        Vec3 v = fromBullet(rb.getLinearVelocity());
        // Spring and damper are evaluated at the new velocity, hence the divisor. From standstill
        // with stretch 2, k 100, c 10 and step 0.02: -4 / (1 + 0.2 + 0.04) = -3.23.
        Vec3 next = (v - stretch * (step * k)) / (1 + step * c + step * step * k);
        rb.setLinearVelocity(toBullet(next));
        rb.activate(true);
    }
}

void PhysicsWorldImpl::applyPushes() {
    for (auto& b : bodies) {
        Rigidbody& body = *b->body;
        btRigidBody& rb = *b->rb;
        // Most bodies are pushed by nothing in most steps: adding nothing is left out.
        if (body.pushed_) {
            if (!b->settings.kinematic &&
                (nonZero(body.pendingForce_) || nonZero(body.pendingTorque_) ||
                 nonZero(body.pendingImpulse_) || nonZero(body.pendingAngularImpulse_))) {
                rb.activate(true);
                rb.applyCentralForce(toBullet(body.pendingForce_));
                rb.applyTorque(toBullet(body.pendingTorque_));
                rb.applyCentralImpulse(toBullet(body.pendingImpulse_));
                rb.applyTorqueImpulse(toBullet(body.pendingAngularImpulse_));
            }
            // Cleared for kinematic bodies as well, so their pushes are dropped instead of acting
            // later when the body turns dynamic.
            body.pendingForce_ = body.pendingTorque_ = Vec3(0);
            body.pendingImpulse_ = body.pendingAngularImpulse_ = Vec3(0);
            body.pushed_ = false;
        }
        // Comes after the pushes, so a sleep request in the same step cancels their wake-up and
        // impulses.
        if (body.sleepRequested_) {
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            rb.forceActivationState(ISLAND_SLEEPING);
            body.sleepRequested_ = false;
        }
        b->stepVelocity = fromBullet(rb.getLinearVelocity());
    }
}

void PhysicsWorldImpl::writeBack() {
    for (auto& b : bodies) {
        if (b->settings.kinematic || !b->rb->isActive())
            continue;
        const btTransform& pose = b->rb->getWorldTransform();
        Transform& t = b->body->transform();
        t.setPosition(fromBullet(pose.getOrigin()));
        // A root object keeps the rotation it was given from this very basis.
        BasisBits basis = basisBits(pose.getBasis());
        // Under a parent the rotation is written each time, as the parent may turn while the basis
        // stays the same.
        if (t.parent() || !b->basisWritten || !sameBits(basis, b->writtenBasis)) {
            t.setRotation(fromBullet(pose.getRotation()));
            b->writtenBasis = basis;
            b->basisWritten = !t.parent();
        }
        // Keep what the transform reports, so the next step sees no move by game code.
        b->lastPosition = t.position();
        b->lastRotation = t.rotation();
    }
}

}  // namespace engine
