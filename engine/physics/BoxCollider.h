#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box collider.
class BoxCollider : public Collider {
  public:
    /// Full edge lengths in the object's own frame.
    Vec3 size{1, 1, 1};

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<BoxCollider>& t);
};

}  // namespace engine
