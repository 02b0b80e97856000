#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

class SpringJoint;
struct PhysicsWorldImpl;

/// The simulated world of the current engine: keeps the registered bodies and colliders in
/// step with their transforms, advances the simulation each fixed step and reports contacts
/// that began in it.
class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The physics world of the current engine, or null when none was installed.
    static PhysicsWorld* current();

    /// One fixed step: transforms into bodies, springs, pushes, simulation, poses back,
    /// contact events.
    void physicsStep(float step) override;

    /// Bookkeeping called by the components.
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addSpring(SpringJoint& joint);
    void removeSpring(SpringJoint& joint);

    /// Queries (see Physics).
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                 std::uint32_t layerMask, RaycastHit* hit, std::vector<RaycastHit>* all);
    std::vector<Collider*> overlapSphere(const Vec3& center, float radius, std::uint32_t layerMask);
    void ignoreCollision(Collider& a, Collider& b, bool ignore);
    bool isIgnoring(const Collider& a, const Collider& b) const;

    /// Number of registered bodies and colliders.
    int bodyCount() const;
    int colliderCount() const;

    /// Internal state shared with the components' source files.
    PhysicsWorldImpl& impl() { return *impl_; }

  private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

/// Adds the physics world to an engine (once); returns it.
PhysicsWorld* installPhysics(Engine& engine);

}  // namespace engine
