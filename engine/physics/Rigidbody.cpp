#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Torque that gives the body an angular acceleration (or change of angular velocity).
Vec3 torqueFor(const btRigidBody* rb, const Vec3& angular, float mass) {
    // Without a Bullet body there is no inertia tensor, so the mass stands in for the inertia
    // about each axis: mass 2 and (0, 3, 0) give (0, 6, 0).
    if (!rb)
        return angular * mass;
    btMatrix3x3 inverseInertia = rb->getInvInertiaTensorWorld();
    // A zero inverse inertia, as on a body that cannot turn, has no inverse; dividing by its
    // determinant would give non-finite torques.
    if (std::abs(inverseInertia.determinant()) < 1e-12f)
        return Vec3(0);  // rotation locked
    // Torque is inertia times angular acceleration, and Bullet stores the inverse inertia, so it
    // is inverted back here.
    return fromBullet(inverseInertia.inverse() * toBullet(angular));
}

}  // namespace

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .method("Sleep", &Rigidbody::Sleep)
        .method("WakeUp", &Rigidbody::WakeUp);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::current())
        world->addBody(*this);
    else
        Log::error("Rigidbody on \"" + gameObject().path() + "\": physics is not installed");
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::current())
        world->removeBody(*this);
}

void Rigidbody::OnDestroy() {
    // Removal does nothing once the record is gone, so running after an earlier OnDisable has no
    // further effect.
    OnDisable();
}

// Returns true when the value was rejected, so callers leave their state untouched on true.
bool Rigidbody::refuse(const Vec3& v, const char* what) const {
    if (math::isFinite(v))
        return false;
    Log::error("Rigidbody on \"" + gameObject().path() + "\": refused a non-finite " + what);
    return true;
}

void Rigidbody::AddPassThroughTag(const std::string& tag) {
    if (!PassesThrough(tag))
        passThroughTags_.push_back(tag);
}

bool Rigidbody::PassesThrough(const std::string& tag) const {
    return std::find(passThroughTags_.begin(), passThroughTags_.end(), tag) !=
           passThroughTags_.end();
}

Vec3 Rigidbody::velocity() const {
    return body_ ? fromBullet(body_->rb->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (!refuse(v, "velocity"))
        setMotion(v, false);
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ ? fromBullet(body_->rb->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!refuse(w, "angular velocity"))
        setMotion(w, true);
}

void Rigidbody::setMotion(const Vec3& value, bool angular) {
    // The value is kept in the component until a record exists; the getters read the same fields
    // meanwhile.
    if (!body_) {
        (angular ? angularVelocity_ : velocity_) = value;
        return;
    }
    if (angular)
        body_->rb->setAngularVelocity(toBullet(value));
    else
        body_->rb->setLinearVelocity(toBullet(value));
    // Bullet does not wake a body when its velocity is set, so a sleeping one would ignore the
    // change. A zero velocity gives no reason to wake, and a requested sleep holds until WakeUp.
    if (!sleepRequested_ && value != Vec3(0))
        body_->rb->activate(true);
}

Vec3 Rigidbody::position() const {
    return transform().position();
}

Quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (refuse(force, "force"))
        return;
    // The mass modes multiply by mass so that it cancels when the push is applied: with mass 2, an
    // acceleration of 3 is stored as a force of 6.
    float m = settingsOf(*this).mass;
    pushed_ = true;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * m;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingImpulse_ += force * m;
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    // The force is turned to world space with the rotation at the time of the call; turning the
    // body afterwards does not redirect it.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (refuse(torque, "torque"))
        return;
    const btRigidBody* rb = body_ ? body_->rb.get() : nullptr;
    float m = settingsOf(*this).mass;
    pushed_ = true;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            // Uses the world inertia at this moment, so the torque fits the body's present
            // orientation.
            pendingTorque_ += torqueFor(rb, torque, m);
            break;
        case ForceMode::Impulse:
            pendingAngularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            pendingAngularImpulse_ += torqueFor(rb, torque, m);
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vec3& explosionPosition, float radius,
                                  float upwardsModifier, ForceMode mode) {
    // The three scalars are packed into a vector only to check them in one call.
    if (refuse(explosionPosition, "explosion position") ||
        refuse(Vec3(explosionForce, radius, upwardsModifier), "explosion force"))
        return;
    Vec3 at = position();
    float distance = math::distance(at, explosionPosition);
    if (radius > 0 && distance > radius)
        return;
    // With force 100, radius 10 and distance 4 the strength is 100 * (1 - 0.4) = 60, reaching 0 at
    // the radius. A radius of 0 or less gives full strength at any distance.
    float strength = radius > 0 ? explosionForce * (1 - distance / radius) : explosionForce;
    // Only the direction uses the lowered centre, which tilts the push upwards; the falloff above
    // still measures from the real one.
    Vec3 lowered = explosionPosition - math::kUp * upwardsModifier;
    AddForce(math::normalized(at - lowered) * strength, mode);
}

void Rigidbody::Sleep() {
    // Set before the early return so that an unregistered body also remembers the request and
    // IsSleeping can report it.
    sleepRequested_ = true;
    if (!body_)
        return;
    body_->rb->setLinearVelocity(btVector3(0, 0, 0));
    body_->rb->setAngularVelocity(btVector3(0, 0, 0));
    // Forcing is needed because the plain setter leaves a body with deactivation disabled as it
    // is. Kinematic bodies only lose their velocities.
    if (!body_->settings.kinematic)
        body_->rb->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    sleepRequested_ = false;
    if (body_ && !body_->settings.kinematic)
        body_->rb->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return body_ ? body_->rb->getActivationState() == ISLAND_SLEEPING : sleepRequested_;
}

void Rigidbody::MovePosition(const Vec3& position) {
    if (refuse(position, "position"))
        return;
    transform().setPosition(position);
    pushPose();
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (!math::isFinite(rotation)) {
        Log::error("Rigidbody on \"" + gameObject().path() + "\": refused a non-finite rotation");
        return;
    }
    transform().setRotation(rotation);
    pushPose();
}

// Copies the transform's pose into the record and the Bullet body, so the transform must already
// be set when this is called.
void Rigidbody::pushPose() {
    if (!body_)
        return;
    body_->lastPosition = transform().position();
    body_->lastRotation = transform().rotation();
    btTransform pose = toBullet(body_->lastPosition, body_->lastRotation);
    body_->rb->setWorldTransform(pose);
    body_->poseSet = true;
    // The transform now holds a rotation that did not come from the simulation, so the noted basis
    // no longer describes it.
    body_->basisWritten = false;
    if (!body_->settings.kinematic) {
        // Bullet keeps a second pose for interpolation, and a dynamic body needs both to jump
        // together. For a kinematic body the old one is left, as Bullet derives its velocity from
        // the difference between the two.
        body_->rb->setInterpolationWorldTransform(pose);
        if (!sleepRequested_)
            body_->rb->activate(true);
    }
}

}  // namespace engine
