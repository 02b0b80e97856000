#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule collider: a cylinder with hemispherical ends along one local axis.
class CapsuleCollider : public Collider {
  public:
    /// Radius of the cylinder and the end caps.
    float radius = 0.5f;
    /// Total length, caps included (at least 2 × radius).
    float height = 2;
    /// Local axis of the capsule: 0 = x, 1 = y, 2 = z.
    int direction = 1;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<CapsuleCollider>& t);
};

}  // namespace engine
