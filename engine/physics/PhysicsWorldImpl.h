#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

// Bullet types are only named here; their headers stay in the physics source files.
class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btHeightfieldTerrainShape;
class btMatrix3x3;
struct btOverlapFilterCallback;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTransform;
class btTriangleIndexVertexArray;
class btQuaternion;
class btVector3;

namespace engine {

class Collider;
class Rigidbody;
class SpringJoint;
struct BodyRecord;

/// User index of Bullet objects: a body's or a collider's own object.
constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;

/// Which shape a collider makes.
enum class ShapeKind { Box, Sphere, Capsule, Terrain, Mesh, ConvexMesh };

/// What a collider's shape and placement depend on; a change rebuilds the shape.
struct ShapeKey {
    std::array<float, 20> values{};
    const void* parent = nullptr;
    std::size_t dataSize = 0;
    const void* data = nullptr;
    bool operator==(const ShapeKey&) const = default;
};

/// The world's record of one registered collider.
struct ColliderRecord {
    ColliderRecord();
    ~ColliderRecord();

    Collider* collider = nullptr;
    std::uint64_t id = 0;
    ShapeKind kind = ShapeKind::Box;
    ShapeKey key;
    bool keyHasNaN = false;       // else a key with the same bits is an equal key
    bool placed = false;          // in the simulation (as a part, an own object or static)
    BodyRecord* owner = nullptr;  // the body it belongs to, or null when static
    int childIndex = -1;          // index in the owner's compound shape
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::vector<float> heightData;
    int heightGrid = 0;  // grid points along each side of a height field
    std::vector<Vec3> vertexData;
    std::vector<int> indexData;
    Vec3 shapeOffset{0};  // shape origin relative to the collider's centre (height fields)
    // Its own collision object: static colliders, triggers and concave shapes of a body.
    std::unique_ptr<btCollisionObject> object;
    Vec3 lastPosition{0};
    Quat lastRotation{1, 0, 0, 0};
    bool movedThisStep = false;  // its own object was moved before this step's contact tests
    std::size_t index = 0;       // position in the world's list
};

/// A rotation matrix as Bullet keeps it (three rows of four numbers), compared bit for bit.
using BasisBits = std::array<float, 12>;
BasisBits basisBits(const btMatrix3x3& basis);
/// True when two values hold the same bits (a -0 differs from a 0).
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Body settings last given to the simulation.
struct BodySettings {
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    bool freezeRotation = false;
    bool operator==(const BodySettings&) const = default;
};

/// The world's record of one registered rigid body.
struct BodyRecord {
    BodyRecord();
    ~BodyRecord();

    Rigidbody* body = nullptr;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> parts;       // convex solids making up the body's shape
    std::vector<ColliderRecord*> satellites;  // triggers and concave shapes moving with it
    // Shapes of parts gone since the last rebuild, still held by the body's shape.
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    BodySettings settings;
    bool inWorld = false;  // in Bullet's world; a body without a shape never is
    bool dirty = true;     // shape or settings must be rebuilt
    float drag = -1, angularDrag = -1, dampingStep = 0;
    float linearKeep = 1, angularKeep = 1;  // velocity shares the damping keeps in one step
    Vec3 lastPosition{0};
    Quat lastRotation{1, 0, 0, 0};
    bool poseSet = false;        // game code set its pose since the last step
    bool movedThisStep = false;  // its pose was set before this step's contact tests
    Vec3 stepVelocity{0};        // velocity at the start of the last step
    // The basis a step without a collider last left as it was, with the spin and step it had:
    // the same three give the same basis again.
    bool basisSettled = false;
    BasisBits settledBasis{};
    Vec3 settledSpin{0};
    float settledStep = 0;
    // The basis whose rotation the transform was last given.
    bool basisWritten = false;
    BasisBits writtenBasis{};
    float radius = 0;  // bounding-sphere radius of its shape
    std::size_t index = 0;
};

/// Key of a pair of colliders: the two ids, lower first.
inline std::uint64_t pairKey(std::uint64_t a, std::uint64_t b) {
    return (std::min(a, b) << 32) | std::max(a, b);
}

/// One touching pair found after a step.
struct ContactPair {
    std::uint64_t key = 0;  // the two collider ids, lower first
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    Vec3 point{0};
    Vec3 normalOnB{0};  // points from b towards a
};

/// Where a segment enters one collider.
struct SegmentHit {
    ColliderRecord* record = nullptr;
    float fraction = 0;  // along the segment, 0..1
    Vec3 normal{0};      // surface normal at the entry, world space
};

/// Everything behind PhysicsWorld.
struct PhysicsWorldImpl {
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btOverlapFilterCallback> layerFilter;  // before the broadphase: outlives it
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<BodyRecord*> newBodies;     // to claim the colliders below them
    std::vector<ColliderRecord*> unplaced;  // waiting for a shape and an owner
    std::vector<SpringJoint*> springs;
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> ignored;  // id -> ids
    std::unordered_map<std::uint64_t, ColliderRecord*> byId;
    std::vector<ContactPair> contacts;
    std::vector<std::uint64_t> previousKeys;  // sorted pair keys touching after the last step
    /// A moving body and where it stood before the step.
    struct Sweep {
        BodyRecord* body = nullptr;
        Vec3 from{0};
    };
    std::vector<Sweep> sweeps;
    std::vector<ContactPair> swept;  // contacts of the bodies the sweep stopped in this step
    std::uint64_t nextId = 1;
    Vec3 appliedGravity{0, -9.81f, 0};
    bool someBodyDirty = false;  // a body waits for a rebuild (every query flushes first)

    // Structure (PhysicsStructure.cpp).
    BodyRecord* addBody(Rigidbody& body);
    void removeBody(BodyRecord& record);
    ColliderRecord* addCollider(Collider& collider);
    void removeCollider(ColliderRecord& record);
    void flush();
    void place(ColliderRecord& record);
    void unplace(ColliderRecord& record);
    void rebuildBody(BodyRecord& record);
    void setIgnore(ColliderRecord& a, ColliderRecord& b, bool ignore);
    void removeIgnores(ColliderRecord& record);
    void applyIgnores(ColliderRecord& record, bool ignore);
    bool ignoring(std::uint64_t a, std::uint64_t b) const;
    BodyRecord* findOwner(Collider& collider) const;
    btCollisionObject* objectOf(const ColliderRecord& record) const;
    /// World transform of a placed collider's shape as the simulation holds it.
    btTransform shapeTransform(const ColliderRecord& record) const;

    // Each step (PhysicsStep.cpp).
    void syncBeforeStep(float step);
    void syncBody(BodyRecord& record, float step);
    void applySprings(float step);
    void applyPushes();
    void writeBack();
    // Bodies without a shape (PhysicsLoneBodies.cpp) touch nothing, so they stay out of
    // Bullet's world: each step moves them as the simulation moves a body alone.
    void moveLoneBodies(float step);
    void setLoneBodiesGravity(const Vec3& gravity);

    // Fast bodies (PhysicsSweep.cpp): the step's discrete collision detection would let a body
    // moving far in one step pass through thin or small colliders; these find the first one its
    // path entered, stop it at that point and note the contact for this step's report.
    void noteMovingBodies();
    void stopFastBodiesAtWhatTheyMet();
    /// True when a body's sweep stops at another collider: not its own, not a trigger, not
    /// ignored by it and not one it passes through.
    bool stopsBody(const BodyRecord& body, const ColliderRecord& other) const;

    // Segments (PhysicsSegments.cpp): every collider a segment from `from` to `to` enters, for
    // a collision filter group and mask and a layer (-1: any), in no order. Boxes, spheres and
    // capsules are met exactly at any size; other shapes by Bullet's own tests.
    std::vector<SegmentHit> castSegment(const btVector3& from, const btVector3& to, int group,
                                        int mask, int layer) const;

    // Contacts (PhysicsContacts.cpp).
    void collectContacts();
    void dispatchContacts();
    ColliderRecord* colliderAt(const btCollisionObject* object, int childIndex) const;
};

/// The body settings of a rigid body as they stand now.
BodySettings settingsOf(const Rigidbody& body);
/// The shape parameters of a collider as they stand now.
ShapeKey shapeKeyOf(const ColliderRecord& record);
/// Builds the shape of a collider from its fields and its object's scale.
void buildShape(ColliderRecord& record);
/// A square height field of float samples, y up (the samples stay the caller's), whose contact
/// test leaves out boxes above or below every grid point under them (PhysicsTerrainShape.cpp).
std::unique_ptr<btHeightfieldTerrainShape> makeTerrainShape(int size, const float* heights,
                                                            float minHeight, float maxHeight);
/// True for shapes that cannot be part of a moving body (height fields, triangle meshes).
bool isConcave(ShapeKind kind);
/// World pose of a collider's shape, from its transform.
void shapePose(const ColliderRecord& record, Vec3& position, Quat& rotation);
/// True when a point in the shape's own frame lies inside its solid volume (boxes, spheres,
/// capsules; other shapes have no inside).
bool shapeContains(const btCollisionShape& shape, const btVector3& localPoint);
/// True when a body passes through another collider: its struck object (the collider's body's
/// object, else its own) carries one of the body's pass-through tags (PhysicsPassThrough.cpp).
bool passesThrough(const BodyRecord& body, const ColliderRecord& other);
/// True when colliders on the two layers meet (PhysicsLayers.cpp); any layer outside 0..31 meets
/// all.
bool layersMeet(int a, int b);
/// The broadphase's pair filter: Bullet's group test, then the layers (PhysicsLayers.cpp).
std::unique_ptr<btOverlapFilterCallback> makeLayerFilter();
/// The layer a simulation object collides as: its body's object's, else its collider's object's.
int layerOf(const btCollisionObject& object);
/// True when a pair's contacts cannot have changed since its last test: a sleeping body and a
/// static collider, neither moved before this step (PhysicsRestingPairs.cpp).
bool pairAtRest(const btCollisionObject& a, const btCollisionObject& b);
/// The simulation's collision dispatcher: pairs a body passes through get no contact response,
/// and pairs at rest keep their contacts untested.
std::unique_ptr<btCollisionDispatcher> makeDispatcher(
    const PhysicsWorldImpl& world, btDefaultCollisionConfiguration& configuration);
/// Object path for log lines.
std::string describe(const Collider& collider);

/// Conversions between the engine's math types and Bullet's.
btVector3 toBullet(const Vec3& v);
btQuaternion toBullet(const Quat& q);
btTransform toBullet(const Vec3& position, const Quat& rotation);
Vec3 fromBullet(const btVector3& v);
Quat fromBullet(const btQuaternion& q);

}  // namespace engine
