#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponBase.h"

namespace game {

/// Flies a straight bullet: driven along its nose (RigidbodyProjectile) or nose along its
/// velocity, speeding up to SpeedMax, removed after Lifetime.
class MoverBullet : public WeaponBase {
  public:
    /// Seconds until the bullet removes itself.
    int Lifetime = 0;
    /// Speed factor.
    float Speed = 80;
    /// Upper bound for the growth of Speed.
    float SpeedMax = 80;
    /// Growth factor of Speed (its square is added per physics step).
    float SpeedMult = 1;

    /// Asks for the removal after Lifetime.
    void Start() override;
    /// Drives or turns the bullet and grows Speed.
    void FixedUpdate() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<MoverBullet>& t);
};

}  // namespace game
