/*
 * Adds the mesh's vertices, triangles and convex flag to the fields registered by Collider,
 * without checking the indices.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
    t.base<Collider>()
        .field("vertices", &MeshCollider::vertices)
        .field("triangles", &MeshCollider::triangles)
        .field("convex", &MeshCollider::convex);
}

}  // namespace engine
