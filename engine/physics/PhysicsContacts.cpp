/*
 * Works out which collider pairs touch and tells both sides when a contact is new. collectContacts
 * joins the sweep's contacts with Bullet's into one sorted entry per pair; dispatchContacts then
 * compares these with the pairs of the previous round and calls OnCollisionEnter for the new ones.
 * They must run in that order, as dispatching empties the list and stores its keys for the next
 * round.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A new pair counts once its surfaces are this close; a touching pair stays touching while
// Bullet keeps any contact point for it.
constexpr float kTouchDistance = 0.01f;

// One side of a contact that began: who hears of it and what they are told.
struct ContactEvent {
    Ref<GameObject> bodyObject;      // the side's body object (may be empty)
    Ref<GameObject> colliderObject;  // the side's collider object when it differs
    Collision collision;
};

ContactEvent eventFor(const ColliderRecord& self, const ColliderRecord& other, const Vec3& point,
                      const Vec3& normal) {
    ContactEvent e;
    GameObject& own = self.collider->gameObject();
    if (self.owner) {
        e.bodyObject = &self.owner->body->gameObject();
        // Set only when it differs from the body's object, so that one object does not hear of the
        // same contact twice.
        if (&own != &self.owner->body->gameObject())
            e.colliderObject = &own;
    } else {
        e.colliderObject = &own;
    }
    Collision& c = e.collision;
    c.collider = other.collider;
    c.rigidbody = other.owner ? other.owner->body : nullptr;
    c.gameObject = other.owner ? &other.owner->body->gameObject() : &other.collider->gameObject();
    c.point = point;
    c.normal = normal;
    // A side without a body counts as standing still. If this side moves at (0, 0, 5) into a
    // static wall, the relative velocity is (0, 0, -5).
    Vec3 selfVelocity = self.owner ? self.owner->stepVelocity : Vec3(0);
    Vec3 otherVelocity = other.owner ? other.owner->stepVelocity : Vec3(0);
    c.relativeVelocity = otherVelocity - selfVelocity;
    return e;
}

void notify(GameObject* object, const Collision& collision) {
    if (!object)
        return;
    // The copy keeps the components alive and the loop valid if a handler adds or removes some.
    std::vector<std::shared_ptr<Component>> components = object->components();
    for (const auto& c : components) {
        // Checked just before each call, because an earlier handler may have destroyed or disabled
        // this component.
        if (c->destroyed() || !c->isActiveAndEnabled())
            continue;
        // Types known not to handle the event are skipped; a component without type info is still
        // called.
        if (const TypeInfo* type = c->typeInfo(); type && !(type->hooks & kHookOnCollisionEnter))
            continue;
        World::guarded(*c, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision); });
    }
}

}  // namespace

ColliderRecord* PhysicsWorldImpl::colliderAt(const btCollisionObject* object, int child) const {
    if (object->getUserIndex() == kColliderTag)
        return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag)
        return nullptr;
    auto* b = static_cast<BodyRecord*>(object->getUserPointer());
    if (b->parts.empty())
        return nullptr;
    // In a compound body the child index picks the part that was hit. An index outside the parts
    // falls through to the first part.
    if (b->compound && child >= 0 && child < static_cast<int>(b->parts.size()))
        return b->parts[static_cast<std::size_t>(child)];
    return b->parts[0];
}

void PhysicsWorldImpl::collectContacts() {
    // Contacts found by the sweep come first: their points are where the bodies stand now.
    contacts = swept;
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderRecord* a = colliderAt(m->getBody0(), pt.m_index0);
            ColliderRecord* b = colliderAt(m->getBody1(), pt.m_index1);
            // Parts of the same body do not collide with each other.
            if (!a || !b || a == b || (a->owner && a->owner == b->owner))
                continue;
            // At least one side needs a non-kinematic body, so a kinematic body against a static
            // collider reports nothing.
            bool moving = (a->owner && !a->owner->settings.kinematic) ||
                          (b->owner && !b->owner->settings.kinematic);
            if (!moving || ignoring(a->id, b->id))
                continue;
            std::uint64_t key = pairKey(a->id, b->id);
            // At a distance of 0.03 a new pair is passed over, but one that touched in the last
            // round is kept, so it does not count as new again when it closes.
            if (pt.getDistance() > kTouchDistance &&
                !std::binary_search(previousKeys.begin(), previousKeys.end(), key))
                continue;
            Vec3 point =
                (fromBullet(pt.getPositionWorldOnA()) + fromBullet(pt.getPositionWorldOnB())) *
                0.5f;
            contacts.push_back({key, a, b, point, fromBullet(pt.m_normalWorldOnB)});
        }
    }
    // Being stable, the sort leaves a sweep contact ahead of Bullet's for the same pair, and the
    // removal of duplicates keeps that first one.
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });
    contacts.erase(
        std::unique(contacts.begin(), contacts.end(),
                    [](const ContactPair& x, const ContactPair& y) { return x.key == y.key; }),
        contacts.end());
}

void PhysicsWorldImpl::dispatchContacts() {
    // Gather first: handlers may add or remove colliders while they run.
    std::vector<ContactEvent> events;
    std::vector<std::uint64_t> keys;
    keys.reserve(contacts.size());
    for (const ContactPair& c : contacts) {
        // The contacts are sorted by key, so the keys are too, as the binary searches in
        // previousKeys require.
        keys.push_back(c.key);
        if (std::binary_search(previousKeys.begin(), previousKeys.end(), c.key))
            continue;
        events.push_back(eventFor(*c.a, *c.b, c.point, c.normalOnB));
        // The normal is turned round because each side is told the direction from the other
        // towards itself.
        events.push_back(eventFor(*c.b, *c.a, c.point, -c.normalOnB));
    }
    // Both lists are settled before any handler runs, so handlers cannot disturb the comparison
    // for the next round.
    previousKeys.swap(keys);
    contacts.clear();
    for (const ContactEvent& e : events) {
        notify(e.bodyObject.get(), e.collision);
        notify(e.colliderObject.get(), e.collision);
    }
}

}  // namespace engine
