#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class PhysicsWorld;
struct BodyRecord;

/// How a force, torque or explosion push is applied.
enum class ForceMode {
    Force,           // continuous force (mass units), acts over the next step
    Acceleration,    // continuous acceleration, ignores mass
    Impulse,         // instant change of momentum
    VelocityChange,  // instant change of velocity, ignores mass
};

/// A simulated body: the object's transform follows the physics (dynamic) or drives it
/// (kinematic). The colliders of the object and of its children without a body of their own
/// make up its shape. Fast motion is swept between steps, so small fast bodies do not pass
/// through thin colliders.
class Rigidbody : public Component {
  public:
    /// Mass (> 0).
    float mass = 1;
    /// Linear damping per second (0: none).
    float drag = 0;
    /// Angular damping per second.
    float angularDrag = 0.05f;
    /// Gravity acts on the body.
    bool useGravity = true;
    /// Moved by its transform only; pushes and gravity do not act on it.
    bool isKinematic = false;
    /// Keeps the rotation fixed under contacts and torques.
    bool freezeRotation = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Linear velocity in world space.
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    /// Angular velocity in radians per second, world space.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);
    /// World position of the body (its transform's; the two agree after every step).
    Vec3 position() const;
    /// World rotation of the body.
    Quat rotation() const;

    /// Adds a force in world space; it acts in the next physics step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Adds a force in the body's own frame.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Adds a torque in world space.
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes along the direction from the explosion centre (lowered by upwardsModifier) to the
    /// body, falling linearly to 0 at radius; nothing beyond it. radius 0: no falloff.
    void AddExplosionForce(float explosionForce, const Vec3& explosionPosition, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
    /// Puts the body to sleep: it stays still until woken or struck.
    void Sleep();
    /// Wakes a sleeping body.
    void WakeUp();
    /// True while asleep.
    bool IsSleeping() const;
    /// Moves the body (and its transform) to a world position.
    void MovePosition(const Vec3& position);
    /// Turns the body (and its transform) to a world rotation.
    void MoveRotation(const Quat& rotation);

    /// Lets the body pass through objects carrying this tag (the object of the other
    /// collider's body, else the collider's own object): their contacts are still reported,
    /// but they neither push nor stop the body.
    void AddPassThroughTag(const std::string& tag);
    /// True when the body passes through objects carrying this tag.
    bool PassesThrough(const std::string& tag) const;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<Rigidbody>& t);

  private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    bool refuse(const Vec3& v, const char* what) const;
    void pushPose();
    void setMotion(const Vec3& value, bool angular);

    BodyRecord* body_ = nullptr;  // the world's record of this body while registered
    Vec3 velocity_{0};            // kept while not registered
    Vec3 angularVelocity_{0};
    Vec3 pendingForce_{0};  // accumulated until the next step, then cleared
    Vec3 pendingTorque_{0};
    Vec3 pendingImpulse_{0};
    Vec3 pendingAngularImpulse_{0};
    bool pushed_ = false;  // a force or torque was added since the last step
    bool sleepRequested_ = false;
    std::vector<std::string> passThroughTags_;
};

}  // namespace engine
