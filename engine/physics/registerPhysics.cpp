/*
 * Enters each physics component in the global TypeRegistry under a fixed name. The strings are the
 * registered names, independent of the C++ class names, so renaming a class does not change them.
 * A new component of this kind needs its own line here.
 */
#include "engine/physics/registerPhysics.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {

void registerPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::global();
    registry.add<Rigidbody>("Rigidbody");
    registry.add<Collider>("Collider");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<TerrainCollider>("TerrainCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<SpringJoint>("SpringJoint");
}

}  // namespace engine
