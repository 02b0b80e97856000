#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

/// A contact that began in the last physics step, as seen from one side.
struct Collision {
    /// The other collider.
    Ref<Collider> collider;
    /// The struck object: the object of the other collider's rigid body, else the other
    /// collider's own object.
    Ref<GameObject> gameObject;
    /// The other collider's rigid body (empty when it has none).
    Ref<Rigidbody> rigidbody;
    /// A contact point in world space.
    Vec3 point{0};
    /// The contact normal, pointing from the other collider towards this side.
    Vec3 normal{0, 1, 0};
    /// Velocity of the other side relative to this one at the moment of contact.
    Vec3 relativeVelocity{0};
};

}  // namespace engine
