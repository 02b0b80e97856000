#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponBase.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Fields and flight steps shared by the rocket and the two guided missiles: jittered flight
/// along the nose, the timed removal and the self-detonation 0.5 s before it, and homing with
/// its lock test and the seeking search by tag.
class MoverMissileBase : public WeaponBase {
  public:
    /// Turn rate factor of the homing.
    float Damping = 3;
    /// Speed factor.
    float Speed = 80;
    /// Upper bound for the growth of Speed.
    float SpeedMax = 80;
    /// Growth of Speed per second.
    float SpeedMult = 1;
    /// Per-axis amplitude of the random velocity jitter.
    engine::Vec3 Noise{20, 20, 20};
    /// Minimum cosine between the nose and the direction to the target.
    float TargetLockDirection = 0.5f;
    /// A seeking missile only takes targets nearer than this.
    int DistanceLock = 70;
    /// Warm-up in frame updates: seeking starts on update DurationLock + 2.
    int DurationLock = 40;
    /// Whether the missile seeks targets by tag.
    bool Seeker = false;
    /// Seconds until the missile removes itself.
    float LifeTime = 5;

    /// Notes the start time and asks for the removal after LifeTime.
    void Start() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<MoverMissileBase>& t);

  protected:
    /// Velocity along the nose at Speed plus a fresh random jitter; returns the own body.
    engine::Rigidbody& flyWithJitter();
    /// Speed grows by SpeedMult per second up to SpeedMax.
    void accelerate();
    /// Ends the missile through its Damage once it is 0.5 s from its removal.
    void selfDetonate();
    /// Self-detonation, homing on Target with the lock test, then the seeking search.
    void guidedUpdate();
    /// The point the missile steers at (the target's position unless a missile says else).
    virtual engine::Vec3 aimPoint(const engine::GameObject& target) const;
    /// The point whose direction the lock test checks (the target's position).
    virtual engine::Vec3 lockPoint(const engine::GameObject& target) const;
    /// Called when the lock test fails, after Target was cleared.
    virtual void lockLost() {}

    bool locked = false;
    int timetorock = 0;
    float timeCount = 0;

  private:
    void seek();
};

}  // namespace game
