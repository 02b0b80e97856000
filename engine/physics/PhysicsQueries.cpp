/*
 * Answers ray, line and sphere queries against the current physics world. The static Physics calls
 * find that world and forward to PhysicsWorld, and give false or an empty list when there is none.
 * Both world queries check their input, flush the world and then search: rays through castSegment,
 * spheres through Bullet's contact test. Results are filtered by the layer of each collider's own
 * object, cut to one entry per collider and sorted.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Rays are cut at this length; the playing field is far smaller.
constexpr float kLongestRay = 1e6f;

// An object whose layer is outside 0..31 is never matched, and the range check keeps the shift
// defined. A mask of 0x100 lets only layer 8 through.
bool inMask(const ColliderRecord& r, std::uint32_t mask) {
    int layer = r.collider->gameObject().layer();
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

RaycastHit hitOf(ColliderRecord& r, const Vec3& point, const Vec3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = r.collider;
    hit.gameObject = &r.collider->gameObject();
    // A collider that belongs to no body reports a null rigidbody.
    hit.rigidbody = r.owner ? r.owner->body : nullptr;
    hit.transform = &r.collider->transform();
    return hit;
}

// Collects every collider touching a probe object.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsWorldImpl& world, const btCollisionObject& probe,
                     std::uint32_t mask)
        : world(world), probe(probe), mask(mask) {}

    // Bullet calls this for each contact point, so one collider may be added several times;
    // overlapSphere removes the repeats.
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet may pass the probe on either side, so the other object and its child index are
        // taken from the opposite one.
        bool probeIsA = a->getCollisionObject() == &probe;
        const btCollisionObject* other =
            probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        // The index picks the part when several colliders share one compound object.
        ColliderRecord* r = world.colliderAt(other, probeIsA ? indexB : indexA);
        if (r && inMask(*r, mask))
            found.push_back(r);
        return 0;
    }

    const PhysicsWorldImpl& world;
    const btCollisionObject& probe;
    std::uint32_t mask;
    std::vector<ColliderRecord*> found;
};

}  // namespace

// Casts a ray and fills whichever of hit and all is given: the nearest hit, or one hit per
// collider from near to far. On false both are left untouched. A box, ball or capsule that holds
// the origin is not hit, because castSegment counts only entries from outside.
bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit* hit, std::vector<RaycastHit>* all) {
    Vec3 dir = math::normalized(direction);
    // The negated comparison also turns away a NaN distance, which a plain maxDistance <= 0 would
    // let through.
    if (!math::isFinite(origin) || !math::isFinite(dir) || dir == Vec3(0) || !(maxDistance > 0))
        return false;
    impl_->flush();
    // An infinite distance becomes a finite segment here, so the end point and the fractions along
    // it stay finite.
    float length = std::min(maxDistance, kLongestRay);
    btVector3 from = toBullet(origin), to = toBullet(origin + dir * length);
    std::vector<RaycastHit> hits;
    // Layer -1 meets every layer in layersMeet, so the collision matrix does not narrow a query;
    // only layerMask does.
    for (const SegmentHit& h : impl_->castSegment(from, to, btBroadphaseProxy::DefaultFilter,
                                                  btBroadphaseProxy::AllFilter, -1)) {
        // The mask is tested per collider and not per body: a part on a child object counts with
        // the child's layer.
        if (!inMask(*h.record, layerMask))
            continue;
        // The fraction runs over the cut length, so distance is in world units: 0.25 of a 50 unit
        // ray is 12.5.
        RaycastHit found =
            hitOf(*h.record, fromBullet(from.lerp(to, h.fraction)), h.normal, h.fraction * length);
        // A collider met more than once (a mesh's triangles) counts at its nearest point.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const RaycastHit& x) { return x.collider == found.collider; });
        if (same == hits.end())
            hits.push_back(found);
        else if (found.distance < same->distance)
            *same = found;
    }
    if (hits.empty())
        return false;
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // The nearest hit must be copied out before the list is moved into all.
    if (hit)
        *hit = hits.front();
    if (all)
        *all = std::move(hits);
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius,
                                                   std::uint32_t layerMask) {
    std::vector<Collider*> result;
    // Negative, NaN and infinite radii give an empty result, while zero is allowed and raised to a
    // tiny sphere below.
    if (!math::isFinite(center) || !(radius >= 0) || !std::isfinite(radius))
        return result;
    impl_->flush();
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world. It and its shape live on the stack, which is enough
    // because contactTest finishes with them before it returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(center)));
    OverlapCollector collector(*impl_, probe, layerMask);
    impl_->world->contactTest(&probe, collector);
    // Sorting by id brings the repeats of a record together, as std::unique drops only neighbours,
    // and returns the colliders in id order whatever order the contacts came in.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()),
                          collector.found.end());
    for (ColliderRecord* r : collector.found)
        result.push_back(r->collider);
    return result;
}

// When nothing is hit, or there is no world, hit keeps the values the caller gave it.
bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world && world->raycast(origin, direction, maxDistance, layerMask, &hit, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      std::uint32_t layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = PhysicsWorld::current())
        world->raycast(origin, direction, maxDistance, layerMask, nullptr, &hits);
    return hits;
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit,
                       std::uint32_t layerMask) {
    // The raycast normalizes the direction, so the length goes in separately: from (0,0,0) to
    // (3,0,4) it casts along (0.6,0,0.8) for 5 units. Equal ends give length 0, which raycast
    // answers with false.
    return Raycast(start, end - start, hit, math::distance(start, end), layerMask);
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, std::uint32_t layerMask) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius,
                                              std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world ? world->overlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    PhysicsWorld* world = PhysicsWorld::current();
    // Null colliders are skipped here, since the world takes references.
    if (world && a && b)
        world->ignoreCollision(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world && a && b && world->isIgnoring(*a, *b);
}

}  // namespace engine
