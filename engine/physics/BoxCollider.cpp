/*
 * Adds the box's size to the fields registered by Collider.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.base<Collider>().field("size", &BoxCollider::size);
}

}  // namespace engine
