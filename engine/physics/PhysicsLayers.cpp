/*
 * Keeps the table of which layers collide and answers questions about it. The 32 rows of bits are
 * built on first use, changed through IgnoreLayerCollision and read through layersMeet. The
 * broadphase filter asks layersMeet about each pair that passes Bullet's group test, taking the
 * layers from the records behind the two objects.
 */
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using LayerMatrix = std::array<std::uint32_t, 32>;

// The project's collision matrix: the layers each layer meets. Shots pass by each other.
LayerMatrix projectMatrix() {
    LayerMatrix matrix;
    matrix.fill(Layers::kAll);
    // A negative index means no layer has that name, so the matrix stays full. With the layer at
    // 8, bit 8 of row 8 is cleared and the other rows stay as they were.
    if (int projectile = Layers::NameToLayer("Projectile"); projectile >= 0)
        matrix[projectile] &= ~(1u << projectile);
    return matrix;
}

LayerMatrix& layerMatrix() {
    static LayerMatrix matrix = projectMatrix();
    return matrix;
}

bool validLayer(int layer) {
    return layer >= 0 && layer < 32;
}

const btCollisionObject& objectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

// Bullet's own group test, then the layers: pairs on layers that keep apart never form.
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 &&
               layersMeet(layerOf(objectOf(*a)), layerOf(objectOf(*b)));
    }
};

}  // namespace

std::unique_ptr<btOverlapFilterCallback> makeLayerFilter() {
    return std::make_unique<LayerFilter>();
}

bool layersMeet(int a, int b) {
    // A layer outside 0..31, such as the -1 from layerOf, meets everything. The checks also keep
    // the row index and the shift in range.
    return !validLayer(a) || !validLayer(b) || (layerMatrix()[a] >> b & 1u) != 0;
}

int layerOf(const btCollisionObject& object) {
    // The user index tells which record type the user pointer holds, so it must be tested before
    // the cast.
    if (object.getUserIndex() == kBodyTag)
        return static_cast<const BodyRecord*>(object.getUserPointer())->body->gameObject().layer();
    if (object.getUserIndex() == kColliderTag)
        return static_cast<const ColliderRecord*>(object.getUserPointer())
            ->collider->gameObject()
            .layer();
    return -1;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!validLayer(layer1) || !validLayer(layer2))
        return;
    // Both halves are written to keep the matrix symmetric: ignoring 3 and 8 clears bit 8 in row 3
    // and bit 3 in row 8. For equal layers the second pass repeats the first.
    for (auto [a, b] : {std::pair{layer1, layer2}, std::pair{layer2, layer1}}) {
        if (ignore)
            layerMatrix()[a] &= ~(1u << b);
        else
            layerMatrix()[a] |= 1u << b;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !layersMeet(layer1, layer2);
}

}  // namespace engine
