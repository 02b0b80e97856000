#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

/// An axis-aligned box in world space.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size
    /// Smallest corner.
    Vec3 min() const { return center - extents; }
    /// Largest corner.
    Vec3 max() const { return center + extents; }
    /// Full size.
    Vec3 size() const { return extents * 2.0f; }
};

/// Base of every collision shape. A collider belongs to the rigid body of its own object, else
/// to the nearest ancestor's body; with no body it is static.
class Collider : public Component {
  public:
    /// Reports contacts without pushing anything apart.
    bool isTrigger = false;
    /// Offset of the shape in the object's own frame.
    Vec3 center{0};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The body this collider belongs to, or null when static.
    Rigidbody* attachedRigidbody() const;
    /// World-space bounding box (empty at the object's position while not registered).
    Bounds bounds() const;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<Collider>& t);

  protected:
    Collider() = default;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    ColliderRecord* record_ = nullptr;  // the world's record of this collider while registered
};

}  // namespace engine
