/*
 * Registers the settings common to launchers and projectile movers, which derived types pull in
 * through base<WeaponBase>() in their own Reflect.
 */
#include "game/weapons/WeaponBase.h"

namespace game {

void WeaponBase::Reflect(engine::TypeBuilder<WeaponBase>& t) {
    t.field("Owner", &WeaponBase::Owner)
        .field("Target", &WeaponBase::Target)
        .field("TargetTag", &WeaponBase::TargetTag)
        .field("RigidbodyProjectile", &WeaponBase::RigidbodyProjectile)
        .field("TorqueSpeedAxis", &WeaponBase::TorqueSpeedAxis)
        .field("TorqueObject", &WeaponBase::TorqueObject);
}

}  // namespace game
