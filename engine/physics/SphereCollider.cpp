/*
 * Registers the radius on top of the fields that Collider itself registers.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.base<Collider>().field("radius", &SphereCollider::radius);
}

}  // namespace engine
