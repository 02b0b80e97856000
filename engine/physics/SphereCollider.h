#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider.
class SphereCollider : public Collider {
  public:
    /// Radius (scaled by the largest axis of the object's scale).
    float radius = 0.5f;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<SphereCollider>& t);
};

}  // namespace engine
