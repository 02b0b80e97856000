/*
 * Runs one fixed physics step as a strict sequence and passes component registration on to the
 * shared PhysicsWorldImpl. Settings and transforms go into the simulation first, then springs,
 * pushes and gravity; after the simulation, poses go back to the transforms and contacts are
 * reported. A component's record pointer doubles as its registered mark, so adding or removing
 * twice does nothing.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::current() {
    return Engine::exists() ? Engine::current().system<PhysicsWorld>() : nullptr;
}

PhysicsWorld* installPhysics(Engine& engine) {
    if (auto* existing = engine.system<PhysicsWorld>())
        return existing;
    return engine.addSystem(std::make_unique<PhysicsWorld>());
}

void PhysicsWorld::physicsStep(float step) {
    PhysicsWorldImpl& w = *impl_;
    w.flush();
    w.syncBeforeStep(step);
    w.flush();
    w.applySprings(step);
    w.applyPushes();
    // A non-finite gravity is skipped and the last applied one stays in force. Bodies without a
    // shape are not in Bullet's world, so its setGravity cannot reach them and they are set
    // separately.
    if (Physics::gravity != w.appliedGravity && math::isFinite(Physics::gravity)) {
        w.appliedGravity = Physics::gravity;
        w.world->setGravity(toBullet(w.appliedGravity));
        w.setLoneBodiesGravity(w.appliedGravity);
    }
    // Starting positions must be noted before anything moves; the stop after the simulation needs
    // them, and runs before writeBack so the transforms receive the corrected poses.
    w.noteMovingBodies();
    w.moveLoneBodies(step);
    // Zero substeps makes Bullet advance once by exactly this step, with no remainder carried
    // over.
    w.world->stepSimulation(step, 0, step);
    w.stopFastBodiesAtWhatTheyMet();
    w.writeBack();
    w.collectContacts();
    w.dispatchContacts();
}

void PhysicsWorld::addBody(Rigidbody& body) {
    if (!body.body_)
        impl_->addBody(body);
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (body.body_)
        impl_->removeBody(*body.body_);
}

void PhysicsWorld::addCollider(Collider& collider) {
    if (!collider.record_)
        impl_->addCollider(collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.record_)
        impl_->removeCollider(*collider.record_);
}

void PhysicsWorld::addSpring(SpringJoint& joint) {
    auto& springs = impl_->springs;
    // The search keeps a joint from being listed, and so applied, twice.
    if (std::find(springs.begin(), springs.end(), &joint) == springs.end())
        springs.push_back(&joint);
}

void PhysicsWorld::removeSpring(SpringJoint& joint) {
    auto& springs = impl_->springs;
    springs.erase(std::remove(springs.begin(), springs.end(), &joint), springs.end());
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    // Both colliders must be registered, since the pair is stored by record; otherwise the request
    // is dropped.
    if (a.record_ && b.record_)
        impl_->setIgnore(*a.record_, *b.record_, ignore);
}

bool PhysicsWorld::isIgnoring(const Collider& a, const Collider& b) const {
    return a.record_ && b.record_ && impl_->ignoring(a.record_->id, b.record_->id);
}

int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}

}  // namespace engine
