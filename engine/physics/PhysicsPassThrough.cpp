#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The body a simulation object moves with: a body's own object, or the owner of a collider's.
const BodyRecord* bodyBehind(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyTag)
        return static_cast<const BodyRecord*>(object.getUserPointer());
    if (object.getUserIndex() == kColliderTag)
        return static_cast<const ColliderRecord*>(object.getUserPointer())->owner;
    return nullptr;
}

// Leaves the pairs a body passes through out of the contact response; their contacts are kept,
// so they are still reported.
class PassThroughDispatcher : public btCollisionDispatcher {
  public:
    PassThroughDispatcher(const PhysicsWorldImpl& world, btCollisionConfiguration* configuration)
        : btCollisionDispatcher(configuration), world_(world) {
        setNearCallback(&testPair);
    }

    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsResponse(a, b) && !passes(*a, *b) && !passes(*b, *a);
    }

  private:
    // A pair tested before that is at rest keeps the contacts it has.
    static void testPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info) {
        if (pair.m_algorithm &&
            pairAtRest(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                       *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
            return;
        defaultNearCallback(pair, dispatcher, info);
    }

    bool passes(const btCollisionObject& self, const btCollisionObject& other) const {
        const BodyRecord* body = bodyBehind(self);
        const ColliderRecord* met = body ? world_.colliderAt(&other, -1) : nullptr;
        return met && passesThrough(*body, *met);
    }

    const PhysicsWorldImpl& world_;
};

}  // namespace

bool passesThrough(const BodyRecord& body, const ColliderRecord& other) {
    const GameObject& struck =
        other.owner ? other.owner->body->gameObject() : other.collider->gameObject();
    return body.body->PassesThrough(struck.tag());
}

std::unique_ptr<btCollisionDispatcher> makeDispatcher(
    const PhysicsWorldImpl& world, btDefaultCollisionConfiguration& configuration) {
    return std::make_unique<PassThroughDispatcher>(world, &configuration);
}

}  // namespace engine
