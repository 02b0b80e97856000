/*
 * Turns engine colliders into Bullet shapes and converts vectors and rotations between the two
 * libraries. shapeKeyOf gathers the values a shape depends on into a key that is cheap to read
 * each step, and buildShape makes the shape itself. Scale is baked into the shape, or for terrain
 * into its samples and cell size, so shapePose gives only a position and a rotation. Terrain and
 * triangle meshes read their samples, vertices and indices from arrays in the ColliderRecord,
 * which must therefore outlive the shape and stay unchanged while it is in use.
 */
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
namespace {

constexpr float kMinExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

Vec3 absScale(const Collider& c) {
    // Mirrored axes count by their size and flattened ones are raised to the minimum, so no shape
    // gets a negative or zero extent from its transform.
    return glm::max(glm::abs(c.transform().lossyScale()), Vec3(kMinExtent));
}

float maxOf(const Vec3& v) {
    return std::max(v.x, std::max(v.y, v.z));
}

// Keeps Bullet's collision margin inside small shapes.
void fitMargin(btCollisionShape& shape, float smallestHalfExtent) {
    // The margin is a fifth of the smallest half extent, up to the default: a half extent of 0.1
    // gives 0.02, and from 0.2 upwards it stays 0.04.
    shape.setMargin(std::min(kDefaultMargin, smallestHalfExtent * 0.2f));
}

// The collider's height spans the whole capsule, while Bullet wants only the cylinder between the
// cap centres. Radius 0.5 and height 2 along y with scale (1,2,1) give radius 0.5 and cylinder 2 *
// 2 - 1 = 3. When the caps use up the height the cylinder is 0 and a ball remains.
std::unique_ptr<btCollisionShape> buildCapsule(const CapsuleCollider& c, const Vec3& scale) {
    int axis = std::clamp(c.direction, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i) {
        // The radius follows the larger of the two scales across the axis, as a Bullet capsule is
        // always round.
        if (i != axis)
            across = std::max(across, scale[i]);
    }
    float radius = std::max(kMinExtent, c.radius * across);
    float cylinder = std::max(0.0f, c.height * scale[axis] - 2 * radius);
    if (axis == 0)
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2)
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> buildTerrain(ColliderRecord& r, const TerrainCollider& c,
                                               const Vec3& scale) {
    // At least two samples a side are needed, because the cell sizes divide by res - 1.
    int res = std::max(2, c.resolution);
    std::size_t count = static_cast<std::size_t>(res) * static_cast<std::size_t>(res);
    if (c.heights.size() != count) {
        Log::error("TerrainCollider on \"" + describe(c) + "\": heights holds " +
                   std::to_string(c.heights.size()) + " samples, expected " +
                   std::to_string(count) + "; missing samples are 0");
    }
    // Bullet's height field reads this array in place, so it must not be resized while the shape
    // is in use. The segment test also reads it, as row z, column x, with heightGrid as the row
    // length.
    r.heightData.assign(count, 0.0f);
    r.heightGrid = res;
    float top = c.size.y * scale.y;
    // Samples beyond the expected count are ignored, and ones that are not finite become 0 so that
    // they cannot spoil the bounds.
    for (std::size_t i = 0; i < std::min(count, c.heights.size()); ++i)
        r.heightData[i] = std::isfinite(c.heights[i]) ? c.heights[i] * top : 0.0f;
    auto [lo, hi] = std::minmax_element(r.heightData.begin(), r.heightData.end());
    float minH = *lo, maxH = *hi;
    auto shape = makeTerrainShape(res, r.heightData.data(), minH, maxH);
    float cellX = std::max(kMinExtent, c.size.x * scale.x) / static_cast<float>(res - 1);
    float cellZ = std::max(kMinExtent, c.size.z * scale.z) / static_cast<float>(res - 1);
    // The samples already hold the full height scale, so y stays 1 here; any other value would
    // scale heights twice.
    shape->setLocalScaling(btVector3(cellX, 1, cellZ));
    shape->buildAccelerator();
    // Bullet centres a height field on its bounds; the grid starts at the collider's centre.
    r.shapeOffset = Vec3(cellX * static_cast<float>(res - 1) / 2, (minH + maxH) / 2,
                         cellZ * static_cast<float>(res - 1) / 2);
    return shape;
}

// Fills the record's vertex and index arrays and builds a hull or a triangle mesh over them.
// Returns null when there are no vertices for a hull or no usable triangles, so a record can end
// up without a shape.
std::unique_ptr<btCollisionShape> buildMesh(ColliderRecord& r, const MeshCollider& c,
                                            const Vec3& scale) {
    r.vertexData.clear();
    r.indexData.clear();
    for (const Vec3& v : c.vertices)
        r.vertexData.push_back(math::isFinite(v) ? v * scale : Vec3(0));
    if (c.convex) {
        r.kind = ShapeKind::ConvexMesh;
        if (r.vertexData.empty())
            return nullptr;
        // Bullet copies the points into the hull. The stride is sizeof(Vec3), and the cast relies
        // on Vec3 starting with its three floats.
        auto hull = std::make_unique<btConvexHullShape>(
            reinterpret_cast<const btScalar*>(r.vertexData.data()),
            static_cast<int>(r.vertexData.size()), static_cast<int>(sizeof(Vec3)));
        hull->optimizeConvexHull();
        return hull;
    }
    r.kind = ShapeKind::Mesh;
    int vertexCount = static_cast<int>(r.vertexData.size());
    bool bad = c.triangles.size() % 3 != 0;
    // The bound i + 2 stops before an incomplete triple: of 7 indices the first two triangles are
    // read and the last index is left out, with bad already set by the remainder.
    for (std::size_t i = 0; i + 2 < c.triangles.size(); i += 3) {
        int a = c.triangles[i], b = c.triangles[i + 1], d = c.triangles[i + 2];
        if (a < 0 || b < 0 || d < 0 || a >= vertexCount || b >= vertexCount || d >= vertexCount) {
            bad = true;
            continue;
        }
        r.indexData.insert(r.indexData.end(), {a, b, d});
    }
    if (bad) {
        Log::error("MeshCollider on \"" + describe(c) +
                   "\": triangles must be index triples within vertices; bad ones are left out");
    }
    if (r.indexData.empty())
        return nullptr;
    // This array and the mesh shape point into indexData and vertexData without copying, so it is
    // made only after both are complete.
    r.meshData = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(r.indexData.size() / 3), r.indexData.data(),
        static_cast<int>(3 * sizeof(int)), vertexCount,
        reinterpret_cast<btScalar*>(r.vertexData.data()), static_cast<int>(sizeof(Vec3)));
    return std::make_unique<btBvhTriangleMeshShape>(r.meshData.get(), true);
}

}  // namespace

ColliderRecord::ColliderRecord() = default;
// The record's unique_ptr members delete Bullet objects, whose types must be complete where the
// destructor is defined, as they are here.
ColliderRecord::~ColliderRecord() = default;

btVector3 toBullet(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}

btQuaternion toBullet(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}

btTransform toBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

Vec3 fromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

Quat fromBullet(const btQuaternion& q) {
    // The engine's constructor takes w first, Bullet's takes it last.
    return Quat(q.w(), q.x(), q.y(), q.z());
}

std::string describe(const Collider& collider) {
    return collider.gameObject().path();
}

bool isConcave(ShapeKind kind) {
    return kind == ShapeKind::Terrain || kind == ShapeKind::Mesh;
}

// Slot 0 holds the trigger flag, 1 to 3 the centre, 4 to 6 the scale, 7 to 13 the local pose of a
// child part, and from 14 on the sizes of the collider type. Terrain reaches furthest, to slot 17.
// A new shape setting needs a slot here too, or a change to it would not alter the key.
ShapeKey shapeKeyOf(const ColliderRecord& r) {
    const Collider& c = *r.collider;
    ShapeKey key;
    auto& v = key.values;
    Vec3 scale = c.transform().lossyScale();
    v = {c.isTrigger ? 1.0f : 0.0f, c.center.x, c.center.y, c.center.z, scale.x, scale.y, scale.z};
    const Transform* parent = c.transform().parent();
    key.parent = parent;
    // A part on a child object of its body sits where its object sits in the body.
    if (r.owner && &r.owner->body->gameObject() != &c.gameObject()) {
        Vec3 p = c.transform().localPosition();
        Quat q = c.transform().localRotation();
        // Copies x, y, z straight from memory, so the components must lie next to each other in
        // that order; the rotation below likewise needs x, y, z, w.
        std::copy_n(&p.x, 3, v.begin() + 7);
        std::copy_n(&q.x, 4, v.begin() + 10);
    }
    // Read every step for every collider: the exact type is compared (no collider type
    // derives from another), which costs far less than a chain of dynamic casts.
    const std::type_info& type = typeid(c);
    if (type == typeid(BoxCollider)) {
        std::copy_n(&static_cast<const BoxCollider&>(c).size.x, 3, v.begin() + 14);
    } else if (type == typeid(SphereCollider)) {
        v[14] = static_cast<const SphereCollider&>(c).radius;
    } else if (type == typeid(CapsuleCollider)) {
        const auto& capsule = static_cast<const CapsuleCollider&>(c);
        v[14] = capsule.radius;
        v[15] = capsule.height;
        v[16] = static_cast<float>(capsule.direction);
    } else if (type == typeid(TerrainCollider)) {
        const auto& terrain = static_cast<const TerrainCollider&>(c);
        v[14] = static_cast<float>(terrain.resolution);
        std::copy_n(&terrain.size.x, 3, v.begin() + 15);
        // Sample and vertex arrays go in by address and length, which keeps the key cheap however
        // large they are.
        key.data = terrain.heights.data();
        key.dataSize = terrain.heights.size();
    } else if (type == typeid(MeshCollider)) {
        const auto& mesh = static_cast<const MeshCollider&>(c);
        v[14] = mesh.convex ? 1.0f : 0.0f;
        v[15] = static_cast<float>(mesh.triangles.size());
        key.data = mesh.vertices.data();
        key.dataSize = mesh.vertices.size();
    }
    return key;
}

// Rebuilds the shape from the collider's present values, dropping the old one first because
// terrain and mesh builders refill arrays it may still point into. The shape stays null for an
// unknown collider type or a mesh with nothing usable.
void buildShape(ColliderRecord& r) {
    const Collider& c = *r.collider;
    Vec3 scale = absScale(c);
    r.shapeOffset = Vec3(0);
    r.meshData.reset();
    r.shape.reset();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        r.kind = ShapeKind::Box;
        // A flat box keeps a sliver of thickness: size (2,1,0) at scale 1 gives half extents (1,
        // 0.5, 0.0001).
        Vec3 half = glm::max(glm::abs(box->size) * scale * 0.5f, Vec3(kMinExtent));
        auto shape = std::make_unique<btBoxShape>(toBullet(half));
        fitMargin(*shape, std::min(half.x, std::min(half.y, half.z)));
        r.shape = std::move(shape);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        r.kind = ShapeKind::Sphere;
        // A ball cannot stretch, so the largest scale wins: radius 0.5 at scale (1,3,2) becomes
        // 1.5.
        r.shape = std::make_unique<btSphereShape>(
            std::max(kMinExtent, std::abs(sphere->radius) * maxOf(scale)));
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        r.kind = ShapeKind::Capsule;
        r.shape = buildCapsule(*capsule, scale);
    } else if (auto* terrain = dynamic_cast<const TerrainCollider*>(&c)) {
        r.kind = ShapeKind::Terrain;
        r.shape = buildTerrain(r, *terrain, scale);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        r.shape = buildMesh(r, *mesh, scale);
    }
    if (r.shape)
        r.shape->setUserPointer(&r);
}

void shapePose(const ColliderRecord& r, Vec3& position, Quat& rotation) {
    const Transform& t = r.collider->transform();
    rotation = t.rotation();
    // TransformPoint applies the scale to the centre, but shapeOffset was built from scaled sizes
    // and is only rotated. It is zero for everything except terrain.
    position = t.TransformPoint(r.collider->center) + rotation * r.shapeOffset;
}

// Takes the point in the shape's own frame and counts the surface as inside. Shapes other than
// box, sphere and capsule always answer false.
bool shapeContains(const btCollisionShape& shape, const btVector3& p) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return std::abs(p.x()) <= half.x() && std::abs(p.y()) <= half.y() &&
                   std::abs(p.z()) <= half.z();
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return p.length() <= static_cast<const btSphereShape&>(shape).getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            int axis = capsule.getUpAxis();
            btVector3 q = p;
            // Subtracts the nearest point of the capsule's inner segment, leaving the offset from
            // it. With half height 1 and radius 0.5, a point 1.4 up the axis leaves 0.4 and is
            // inside.
            q[axis] -= std::clamp(p[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            return q.length() <= capsule.getRadius();
        }
        default:
            return false;
    }
}

}  // namespace engine
