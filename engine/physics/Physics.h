#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// What a ray or line cast struck.
struct RaycastHit {
    /// World point where the ray met the surface.
    Vec3 point{0};
    /// Surface normal at the point.
    Vec3 normal{0};
    /// Distance from the ray origin to the point.
    float distance = 0;
    /// The collider struck.
    Collider* collider = nullptr;
    /// The collider's own object.
    GameObject* gameObject = nullptr;
    /// The collider's rigid body, or null.
    Rigidbody* rigidbody = nullptr;
    /// The collider's transform.
    Transform* transform = nullptr;
};

/// Scene queries and global physics settings of the current engine. Layer masks test the layer
/// of each collider's own object; a ray that starts inside a collider does not report it.
class Physics {
  public:
    /// Gravity acceleration applied to bodies with useGravity.
    static inline Vec3 gravity{0, -9.81f, 0};

    /// First collider hit along direction within maxDistance; false when none.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = Layers::defaultRaycastMask());
    /// Same, with a ray.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = Layers::defaultRaycastMask());
    /// True when anything lies along the ray within maxDistance.
    static bool Raycast(const Vec3& origin, const Vec3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = Layers::defaultRaycastMask());
    /// Every collider hit along the ray within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vec3& origin, const Vec3& direction,
        float maxDistance = std::numeric_limits<float>::infinity(),
        std::uint32_t layerMask = Layers::defaultRaycastMask());
    /// First collider hit on the segment from start to end; false when none.
    static bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit,
                         std::uint32_t layerMask = Layers::defaultRaycastMask());
    /// True when anything lies on the segment from start to end.
    static bool Linecast(const Vec3& start, const Vec3& end,
                         std::uint32_t layerMask = Layers::defaultRaycastMask());
    /// Every collider whose volume overlaps the sphere, each once, in registration order.
    static std::vector<Collider*> OverlapSphere(
        const Vec3& center, float radius, std::uint32_t layerMask = Layers::defaultRaycastMask());
    /// Stops (or, with ignore false, resumes) contacts between two colliders.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    /// True when contacts between the two colliders are ignored.
    static bool GetIgnoreCollision(Collider* a, Collider* b);
    /// Stops (or, with ignore false, resumes) contacts between colliders on two layers (the
    /// layer of a body's object, else of the collider's object); pairs already touching keep
    /// touching until they part. Projectiles keep apart from each other from the start.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    /// True when colliders on the two layers never meet.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
