/*
 * Adds the capsule's radius, height and direction to the fields registered by Collider, without
 * checking their ranges.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.base<Collider>()
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
