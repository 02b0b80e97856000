/*
 * Keeps Bullet's objects in line with the engine's bodies and colliders. Adding one only creates a
 * record and queues it; flush then lets new bodies claim the colliders below them, places the
 * waiting colliders, and rebuilds dirty bodies last, because placing is what marks many of them
 * dirty. A collider ends up either as a part of its body's shape or as a collision object of its
 * own. Ignored pairs are stored by collider id, apart from the Bullet objects, so they can be
 * applied again whenever a collider is placed anew.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Kinematic bodies and most separate collider objects use this group with a mask that leaves it
// out, so they do not ask for pairs with one another.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr float kSleepThreshold = 0.1f;

template <class T>
void eraseValue(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        list.erase(it);
}

// Removes a record from its owning list in constant time (the last one takes its place).
template <class R>
void swapRemove(std::vector<std::unique_ptr<R>>& list, R& record) {
    // index must match the record's place in the list. Removing index 1 of 4 moves record 3 to
    // place 1 and renumbers it. The record is destroyed by pop_back, so the reference is dead
    // afterwards.
    std::size_t at = record.index;
    if (at + 1 != list.size()) {
        std::swap(list[at], list.back());
        list[at]->index = at;
    }
    list.pop_back();
}

// Turns Bullet's pair check between two objects on or off (without duplicate entries).
void ignorePair(btCollisionObject* a, btCollisionObject* b, bool ignore) {
    if (!a || !b || a == b)
        return;
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        if (ignore) {
            if (x->checkCollideWithOverride(y))
                x->setIgnoreCollisionCheck(y, true);
        } else {
            while (!x->checkCollideWithOverride(y))
                x->setIgnoreCollisionCheck(y, false);
        }
    }
}

}  // namespace

BodySettings settingsOf(const Rigidbody& body) {
    BodySettings s;
    // Bullet reads mass 0 as immovable, so zero and negative masses become 1e-7. NaN and infinity
    // become 1, which also keeps the comparison in syncBeforeStep from differing forever.
    s.mass = std::isfinite(body.mass) ? std::max(body.mass, 1e-7f) : 1.0f;
    s.kinematic = body.isKinematic;
    s.gravity = body.useGravity;
    s.freezeRotation = body.freezeRotation;
    return s;
}

BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;

// The world keeps raw pointers to the other four objects. Members are built in the order the class
// declares them, so world has to be declared after these and is then destroyed before them.
PhysicsWorldImpl::PhysicsWorldImpl()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(makeDispatcher(*this, *configuration)),
      layerFilter(makeLayerFilter()),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), configuration.get())) {
    appliedGravity = Physics::gravity;
    world->setGravity(toBullet(appliedGravity));
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(layerFilter.get());
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Take every object out of the simulation before the simulation goes.
    for (auto& c : colliders) {
        if (c->object)
            world->removeCollisionObject(c->object.get());
        c->collider->record_ = nullptr;
    }
    for (auto& b : bodies) {
        if (b->inWorld)
            world->removeRigidBody(b->rb.get());
        b->body->body_ = nullptr;
    }
    colliders.clear();
    bodies.clear();
}

BodyRecord* PhysicsWorldImpl::addBody(Rigidbody& body) {
    auto record = std::make_unique<BodyRecord>();
    BodyRecord* b = record.get();
    b->body = &body;
    b->index = bodies.size();
    b->compound = std::make_unique<btCompoundShape>();
    // Mass 1 and the empty compound only serve until flush calls rebuildBody. There is no motion
    // state, because syncBody and writeBack copy the poses themselves.
    b->rb = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(1, nullptr, b->compound.get()));
    b->rb->setUserPointer(b);
    b->rb->setUserIndex(kBodyTag);
    someBodyDirty = true;
    b->rb->setSleepingThresholds(kSleepThreshold, kSleepThreshold);
    b->lastPosition = body.transform().position();
    b->lastRotation = body.transform().rotation();
    if (math::isFinite(b->lastPosition) && math::isFinite(b->lastRotation))
        b->rb->setWorldTransform(toBullet(b->lastPosition, b->lastRotation));
    b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
    b->rb->setLinearVelocity(toBullet(body.velocity_));
    b->rb->setAngularVelocity(toBullet(body.angularVelocity_));
    bodies.push_back(std::move(record));
    newBodies.push_back(b);
    body.body_ = b;
    return b;
}

void PhysicsWorldImpl::removeBody(BodyRecord& b) {
    // A copy, because unplace erases from parts and satellites while the loop runs.
    std::vector<ColliderRecord*> owned = b.parts;
    owned.insert(owned.end(), b.satellites.begin(), b.satellites.end());
    if (b.inWorld)
        world->removeRigidBody(b.rb.get());
    b.inWorld = false;
    for (ColliderRecord* c : owned) {
        unplace(*c);
        unplaced.push_back(c);  // to a body further up, or static
    }
    Rigidbody& body = *b.body;
    // Saved on the component, from where addBody takes them up if the body is added again.
    body.velocity_ = fromBullet(b.rb->getLinearVelocity());
    body.angularVelocity_ = fromBullet(b.rb->getAngularVelocity());
    body.body_ = nullptr;
    eraseValue(newBodies, &b);
    swapRemove(bodies, b);
}

ColliderRecord* PhysicsWorldImpl::addCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord* r = record.get();
    r->collider = &collider;
    r->id = nextId++;
    r->index = colliders.size();
    colliders.push_back(std::move(record));
    byId[r->id] = r;
    unplaced.push_back(r);
    collider.record_ = r;
    return r;
}

void PhysicsWorldImpl::removeCollider(ColliderRecord& r) {
    // Must come first: unplace looks up the ignored pairs by id to lift them in Bullet, and the
    // calls below delete those entries.
    unplace(r);
    eraseValue(unplaced, &r);
    removeIgnores(r);
    byId.erase(r.id);
    r.collider->record_ = nullptr;
    swapRemove(colliders, r);
}

BodyRecord* PhysicsWorldImpl::findOwner(Collider& collider) const {
    for (Transform* t = &collider.transform(); t; t = t->parent()) {
        // The nearest body wins, starting at the collider's own object. A Rigidbody without a
        // record is passed over, so colliders of a removed body go to one further up.
        if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->body_)
            return body->body_;
    }
    return nullptr;
}

btCollisionObject* PhysicsWorldImpl::objectOf(const ColliderRecord& r) const {
    if (r.object)
        return r.object.get();
    // A part has no object of its own and answers with its whole body. The result is null for a
    // collider that is not placed or got no shape.
    return r.owner && r.childIndex >= 0 ? r.owner->rb.get() : nullptr;
}

btTransform PhysicsWorldImpl::shapeTransform(const ColliderRecord& r) const {
    if (r.object)
        return r.object->getWorldTransform();
    const btTransform& body = r.owner->rb->getWorldTransform();
    // A part placed since the last rebuild may have an index the compound does not hold yet; the
    // body's own pose stands in. The same goes for a single part used without a compound.
    if (r.owner->compound && r.childIndex < r.owner->compound->getNumChildShapes())
        return body * r.owner->compound->getChildTransform(r.childIndex);
    return body;
}

void PhysicsWorldImpl::place(ColliderRecord& r) {
    if (r.placed)
        return;
    // Set even if no shape comes out below, so the collider is not queued again until
    // syncBeforeStep sees its key change.
    r.placed = true;
    r.owner = findOwner(*r.collider);
    r.key = shapeKeyOf(r);
    r.keyHasNaN = std::any_of(r.key.values.begin(), r.key.values.end(),
                              [](float v) { return std::isnan(v); });
    buildShape(r);
    if (!r.shape) {
        r.owner = nullptr;
        return;
    }
    const Collider& c = *r.collider;
    // Triggers and concave shapes stay out of the body's shape: contact response is set per
    // object, and Bullet does not support moving concave meshes.
    if (r.owner && !c.isTrigger && !isConcave(r.kind)) {
        r.owner->parts.push_back(&r);
        r.owner->dirty = true;
        someBodyDirty = true;
        // Provisional until rebuildBody renumbers the parts, but it must not be negative, or
        // objectOf would find no body for applyIgnores.
        r.childIndex = static_cast<int>(r.owner->parts.size()) - 1;
        applyIgnores(r, true);
        return;
    }
    r.object = std::make_unique<btCollisionObject>();
    r.object->setCollisionShape(r.shape.get());
    r.object->setUserPointer(&r);
    r.object->setUserIndex(kColliderTag);
    if (c.isTrigger)
        r.object->setCollisionFlags(r.object->getCollisionFlags() |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
    shapePose(r, r.lastPosition, r.lastRotation);
    r.object->setWorldTransform(toBullet(r.lastPosition, r.lastRotation));
    // A trigger carried by a moving body meets static colliders too.
    bool moving = r.owner && c.isTrigger && !r.owner->settings.kinematic;
    world->addCollisionObject(r.object.get(), moving ? kDynamicGroup : kStaticGroup,
                              moving ? kAllGroups : kAllGroups ^ kStaticGroup);
    if (r.owner) {
        r.owner->satellites.push_back(&r);
        ignorePair(r.object.get(), r.owner->rb.get(), true);
    }
    applyIgnores(r, true);
}

void PhysicsWorldImpl::unplace(ColliderRecord& r) {
    if (!r.placed)
        return;
    // Done while object, owner and childIndex are still set, since objectOf needs them.
    applyIgnores(r, false);
    BodyRecord* owner = r.owner;
    if (r.object) {
        if (owner) {
            ignorePair(r.object.get(), owner->rb.get(), false);
            eraseValue(owner->satellites, &r);
        }
        world->removeCollisionObject(r.object.get());
        r.object.reset();
    } else if (owner) {
        eraseValue(owner->parts, &r);
        // The body's shape still holds this collider's shape: it is freed when the body is
        // rebuilt (at the next flush, before the simulation or a query sees the body again).
        owner->retired.push_back(std::move(r.shape));
        owner->dirty = true;
        someBodyDirty = true;
        // Bullet ignores whole bodies, not parts. Lifting this collider's pairs may have lifted
        // one that another part still needs, so the remaining parts apply theirs again.
        for (ColliderRecord* other : owner->parts)
            applyIgnores(*other, true);
    }
    r.owner = nullptr;
    r.childIndex = -1;
    r.placed = false;
    r.shape.reset();
    r.meshData.reset();
}

void PhysicsWorldImpl::flush() {
    if (newBodies.empty() && unplaced.empty() && !someBodyDirty)
        return;
    // A body added since the last flush takes over the colliders below it.
    std::vector<BodyRecord*> added;
    added.swap(newBodies);
    for (BodyRecord* b : added) {
        for (Collider* c : b->body->gameObject().GetComponentsInChildren<Collider>(true)) {
            ColliderRecord* r = c->record_;
            if (r && r->placed && r->owner != b && findOwner(*c) == b) {
                // Skips colliders that have a nearer body between them and this one.
                unplace(*r);
                unplaced.push_back(r);
            }
        }
    }
    std::vector<ColliderRecord*> waiting;
    waiting.swap(unplaced);
    for (ColliderRecord* r : waiting)
        place(*r);
    if (!someBodyDirty)
        return;
    someBodyDirty = false;
    for (auto& b : bodies) {
        if (b->dirty)
            rebuildBody(*b);
    }
}

void PhysicsWorldImpl::rebuildBody(BodyRecord& b) {
    btRigidBody& rb = *b.rb;
    // Taken out first, because Bullet fixes the groups and the static or dynamic handling when a
    // body is added.
    if (b.inWorld)
        world->removeRigidBody(&rb);
    Rigidbody& body = *b.body;
    b.settings = settingsOf(body);
    const BodySettings& s = b.settings;

    // Shape: the single part itself when it sits at the body's origin, else a compound.
    Vec3 bodyPosition = body.transform().position();
    Quat inverse = glm::inverse(body.transform().rotation());
    // Kept alive until the function ends, as the body points to it until setCollisionShape.
    std::unique_ptr<btCompoundShape> previous = std::move(b.compound);
    btCollisionShape* shape = nullptr;
    if (b.parts.size() == 1 && &b.parts[0]->collider->gameObject() == &body.gameObject() &&
        b.parts[0]->collider->center == Vec3(0))
        shape = b.parts[0]->shape.get();
    if (!shape) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
        for (std::size_t i = 0; i < b.parts.size(); ++i) {
            ColliderRecord& part = *b.parts[i];
            Vec3 p;
            Quat q;
            shapePose(part, p, q);
            // Child poses are relative to the body: with an unrotated body at (2, 0, 0), a part at
            // (5, 0, 0) is added at (3, 0, 0).
            b.compound->addChildShape(toBullet(inverse * (p - bodyPosition), inverse * q),
                                      part.shape.get());
            part.childIndex = static_cast<int>(i);
        }
        shape = b.compound.get();
    } else {
        b.parts[0]->childIndex = 0;
    }
    rb.setCollisionShape(shape);
    b.retired.clear();

    // Mass, kinematic switch, gravity and rotation lock.
    float mass = s.kinematic ? 0.0f : s.mass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && !b.parts.empty())
        shape->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(s.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // A kinematic body must not fall asleep, or Bullet stops following its pose. Leaving this
    // state needs the force call, since setActivationState refuses to change it.
    if (s.kinematic)
        rb.forceActivationState(DISABLE_DEACTIVATION);
    else if (rb.getActivationState() == DISABLE_DEACTIVATION)
        rb.forceActivationState(ACTIVE_TAG);
    int bodyFlags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    rb.setFlags(s.gravity ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    // Follows setMassProps because Bullet multiplies by the mass here. The flag is needed too:
    // addRigidBody would otherwise set the world's gravity again.
    rb.setGravity(s.gravity ? world->getGravity() : btVector3(0, 0, 0));
    rb.setAngularFactor(s.freezeRotation ? 0.0f : 1.0f);
    rb.updateInertiaTensor();

    // Fast motion is swept by the world after each step (Bullet's own sweep is off: its
    // speculative contacts slow bodies that pass close by and miss small round shapes).
    btVector3 centre;
    btScalar radius = 0;
    if (!b.parts.empty())
        shape->getBoundingSphere(centre, radius);
    // stopFastBodiesAtWhatTheyMet measures a step's travel against this: with radius 1, a body
    // that moved more than 0.5 is swept.
    b.radius = radius;
    rb.setCcdMotionThreshold(0);

    b.dirty = false;
    // Without a shape it touches nothing: moveLoneBodies moves it, outside Bullet's world.
    b.inWorld = !b.parts.empty();
    if (!b.inWorld)
        return;
    if (s.kinematic)
        world->addRigidBody(&rb, kStaticGroup, kAllGroups ^ kStaticGroup);
    else
        world->addRigidBody(&rb, kDynamicGroup, kAllGroups);
}

bool PhysicsWorldImpl::ignoring(std::uint64_t a, std::uint64_t b) const {
    auto it = ignored.find(a);
    return it != ignored.end() &&
           std::find(it->second.begin(), it->second.end(), b) != it->second.end();
}

void PhysicsWorldImpl::setIgnore(ColliderRecord& a, ColliderRecord& b, bool ignore) {
    if (&a == &b || ignoring(a.id, b.id) == ignore)
        return;
    if (ignore) {
        ignored[a.id].push_back(b.id);
        ignored[b.id].push_back(a.id);
    } else {
        eraseValue(ignored[a.id], b.id);
        eraseValue(ignored[b.id], a.id);
    }
    // If either collider is not placed, objectOf gives null and nothing happens now; place applies
    // the stored pair later.
    ignorePair(objectOf(a), objectOf(b), ignore);
}

void PhysicsWorldImpl::applyIgnores(ColliderRecord& r, bool ignore) {
    auto it = ignored.find(r.id);
    if (it == ignored.end())
        return;
    for (std::uint64_t partner : it->second) {
        if (auto found = byId.find(partner); found != byId.end())
            ignorePair(objectOf(r), objectOf(*found->second), ignore);
    }
}

void PhysicsWorldImpl::removeIgnores(ColliderRecord& r) {
    auto it = ignored.find(r.id);
    if (it == ignored.end())
        return;
    // setIgnore enters each pair on both sides, so the partner's entry exists and this lookup
    // inserts nothing that could disturb the iterator.
    for (std::uint64_t partner : it->second)
        eraseValue(ignored[partner], r.id);
    ignored.erase(it);
}

}  // namespace engine
