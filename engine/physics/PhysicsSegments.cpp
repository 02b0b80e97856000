#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Where a segment p + t d (t in 0..1, in a shape's own frame) enters the shape.
struct ShapeEntry {
    btScalar t = 0;
    btVector3 normal;
};

// Bullet's general ray tests lose their way on shapes far larger than the ray (a sea box
// millions of units wide is missed outright), so the plain solids are met in closed form.
// A segment that starts inside a solid or on its surface does not enter it.

std::optional<ShapeEntry> segmentEntersBox(const btVector3& half, const btVector3& p,
                                           const btVector3& d) {
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    btVector3 normal(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (std::abs(p[i]) > half[i])
                return std::nullopt;
            continue;
        }
        btScalar near = (-std::copysign(half[i], d[i]) - p[i]) / d[i];
        btScalar far = (std::copysign(half[i], d[i]) - p[i]) / d[i];
        if (near > enter) {
            enter = near;
            normal.setZero();
            normal[i] = d[i] > 0 ? -1 : 1;
        }
        leave = std::min(leave, far);
    }
    if (!(enter > 0) || enter > leave || enter > 1)
        return std::nullopt;
    return ShapeEntry{enter, normal};
}

std::optional<ShapeEntry> segmentEntersBall(const btVector3& centre, btScalar radius,
                                            const btVector3& p, const btVector3& d) {
    btVector3 offset = p - centre;
    btScalar a = d.length2();
    btScalar b = offset.dot(d);
    btScalar c = offset.length2() - radius * radius;
    if (c <= 0 || b >= 0 || a <= 0)
        return std::nullopt;
    btScalar disc = b * b - a * c;
    if (disc < 0)
        return std::nullopt;
    btScalar t = (-b - std::sqrt(disc)) / a;
    if (t > 1)
        return std::nullopt;
    return ShapeEntry{t, (offset + d * t) / radius};
}

std::optional<ShapeEntry> segmentEntersCapsule(const btCapsuleShape& capsule, const btVector3& p,
                                               const btVector3& d) {
    if (shapeContains(capsule, p))
        return std::nullopt;
    int axis = capsule.getUpAxis();
    btScalar r = capsule.getRadius(), h = capsule.getHalfHeight();
    btVector3 tip(0, 0, 0);
    tip[axis] = h;
    std::optional<ShapeEntry> best = segmentEntersBall(tip, r, p, d);
    if (auto other = segmentEntersBall(-tip, r, p, d); other && (!best || other->t < best->t))
        best = other;
    // The side of the cylinder between the two caps.
    btVector3 across = p, way = d;
    across[axis] = 0;
    way[axis] = 0;
    btScalar a = way.length2(), b = across.dot(way), c = across.length2() - r * r;
    if (a > 0 && c > 0 && b < 0 && b * b - a * c >= 0) {
        btScalar t = (-b - std::sqrt(b * b - a * c)) / a;
        if (t <= 1 && std::abs(p[axis] + d[axis] * t) <= h && (!best || t < best->t))
            best = ShapeEntry{t, (across + way * t) / r};
    }
    return best;
}

std::optional<ShapeEntry> segmentEntersSolid(const btCollisionShape& shape, const btVector3& p,
                                             const btVector3& d) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return segmentEntersBox(
                static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), p, d);
        case SPHERE_SHAPE_PROXYTYPE:
            return segmentEntersBall(btVector3(0, 0, 0),
                                     static_cast<const btSphereShape&>(shape).getRadius(), p, d);
        case CAPSULE_SHAPE_PROXYTYPE:
            return segmentEntersCapsule(static_cast<const btCapsuleShape&>(shape), p, d);
        default:
            return std::nullopt;
    }
}

bool isPlainSolid(const btCollisionShape& shape) {
    int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
           type == CAPSULE_SHAPE_PROXYTYPE;
}

// Every hit of Bullet's own test of one shape.
struct ShapeRayHits : btCollisionWorld::RayResultCallback {
    explicit ShapeRayHits(const btMatrix3x3& basis) : basis(basis) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        btVector3 normal =
            normalInWorld ? result.m_hitNormalLocal : basis * result.m_hitNormalLocal;
        hits.push_back({result.m_hitFraction, normal});
        return m_closestHitFraction;
    }

    btMatrix3x3 basis;
    std::vector<ShapeEntry> hits;
};

// A segment that passes this far or more above or below every grid point around the cells it
// crosses cannot meet the height field (Bullet's triangle test accepts points a hair outside a
// triangle). Segments over more grid points than the most go straight to Bullet's test.
constexpr btScalar kTerrainMargin = 1;
constexpr int kMostTerrainPoints = 16;

// False when a segment in a height field's frame passes wholly above or below it.
bool segmentNearTerrain(const ColliderRecord& r, const btCollisionShape& shape,
                        const btVector3& from, const btVector3& to) {
    const int size = r.heightGrid;
    if (size < 2)
        return true;
    // Grid coordinates of the segment's ends, kept within a cell of the grid.
    const btVector3& scale = shape.getLocalScaling();
    const btScalar half = static_cast<btScalar>(size - 1) / 2;
    auto span = [&](int axis, int& first, int& last) {
        btScalar a = std::clamp(from[axis] / scale[axis] + half, btScalar(-1), btScalar(size));
        btScalar b = std::clamp(to[axis] / scale[axis] + half, btScalar(-1), btScalar(size));
        first = std::max(0, static_cast<int>(std::floor(std::min(a, b))));
        last = std::min(size - 1, static_cast<int>(std::floor(std::max(a, b))) + 1);
    };
    int x0, x1, z0, z1;
    span(0, x0, x1);
    span(2, z0, z1);
    if (x1 < x0 || z1 < z0 || (x1 - x0 + 1) * (z1 - z0 + 1) > kMostTerrainPoints)
        return true;
    float low = std::numeric_limits<float>::infinity(), high = -low;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            float h = r.heightData[static_cast<std::size_t>(z * size + x)];
            low = std::min(low, h);
            high = std::max(high, h);
        }
    }
    // The shape's heights are the samples less its origin, which sits midway up the bounds.
    btScalar bottom = std::min(from.y(), to.y()) + r.shapeOffset.y;
    btScalar top = std::max(from.y(), to.y()) + r.shapeOffset.y;
    return !(bottom > high + kTerrainMargin || top < low - kTerrainMargin);
}

// Every triangle of a height field a segment in its frame crosses, as Bullet's ray test reports
// it: the fraction along the segment and the normal turned into the world.
struct TerrainRayHits : btTriangleRaycastCallback {
    TerrainRayHits(const btVector3& from, const btVector3& to, const btMatrix3x3& basis)
        : btTriangleRaycastCallback(from, to), basis(basis) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        hits.push_back({fraction, basis * normal});
        return 1;  // every later crossing counts too
    }

    btMatrix3x3 basis;
    std::vector<ShapeEntry> hits;
};

// Walks the broadphase along the segment and tests each collider it passes.
struct SegmentWalk : btBroadphaseRayCallback {
    SegmentWalk(const PhysicsWorldImpl& world, const btVector3& from, const btVector3& to,
                int group, int mask, int layer)
        : world(world), from(from), to(to), group(group), mask(mask), layer(layer) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & mask) || !(group & proxy->m_collisionFilterMask))
            return true;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!layersMeet(layer, layerOf(*object)))
            return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->isCompound()) {
            const auto& compound = static_cast<const btCompoundShape&>(*shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                test(*object, *compound.getChildShape(i),
                     object->getWorldTransform() * compound.getChildTransform(i), i);
            }
        } else {
            test(*object, *shape, object->getWorldTransform(), -1);
        }
        return true;
    }

    void test(btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
              int child) {
        ColliderRecord* record = world.colliderAt(&object, child);
        if (!record)
            return;
        if (isPlainSolid(shape)) {
            btVector3 p = pose.invXform(from);
            btVector3 d = pose.invXform(to) - p;
            if (auto entry = segmentEntersSolid(shape, p, d))
                hits.push_back({record, entry->t, fromBullet(pose.getBasis() * entry->normal)});
            return;
        }
        if (shape.getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
            // Bullet's own height-field test, without the point shape and wrappers its general
            // ray test makes for every call: the segment put into the shape's frame as it does.
            btTransform toShape = pose.inverse();
            TerrainRayHits found(toShape * from, toShape * to, pose.getBasis());
            if (!segmentNearTerrain(*record, shape, found.m_from, found.m_to))
                return;
            static_cast<const btHeightfieldTerrainShape&>(shape).performRaycast(
                &found, found.m_from, found.m_to);
            for (const ShapeEntry& e : found.hits)
                hits.push_back({record, e.t, fromBullet(e.normal)});
            return;
        }
        ShapeRayHits found(pose.getBasis());
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &object,
                                        &shape, pose, found);
        for (const ShapeEntry& e : found.hits)
            hits.push_back({record, e.t, fromBullet(e.normal)});
    }

    const PhysicsWorldImpl& world;
    btVector3 from, to;
    int group, mask, layer;
    std::vector<SegmentHit> hits;
};

}  // namespace

std::vector<SegmentHit> PhysicsWorldImpl::castSegment(const btVector3& from, const btVector3& to,
                                                      int group, int mask, int layer) const {
    if ((to - from).length2() <= 0)
        return {};
    SegmentWalk walk(*this, from, to, group, mask, layer);
    broadphase->rayTest(from, to, walk);
    for (SegmentHit& hit : walk.hits)
        hit.normal = math::normalized(hit.normal);
    return std::move(walk.hits);
}

}  // namespace engine
