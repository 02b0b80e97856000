/*
 * Fills the global type registry with the weapon, projectile, damage and explosion classes, each
 * under a string equal to its class name. Data files pick a component by such a string in their
 * "type" entry, so changing one here breaks the data that uses it.
 */
#include "game/weapons/registerWeaponTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/weapons/BulletCS.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageBase.h"
#include "game/weapons/DamageControl.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/DeadTime.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/ExplosionObject.h"
#include "game/weapons/MissileCS.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/MoverGuideMissile.h"
#include "game/weapons/MoverMYMissile.h"
#include "game/weapons/MoverMissile.h"
#include "game/weapons/MoverMissileBase.h"
#include "game/weapons/WeaponBase.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponLauncher.h"
#include "game/weapons/WeaponPod.h"

namespace game {

void registerWeaponTypes() {
    // Bound by reference: the entries have to land in the shared registry, not in a local copy.
    auto& registry = engine::TypeRegistry::global();
    registry.add<WeaponBase>("WeaponBase");
    registry.add<DamageBase>("DamageBase");
    registry.add<Damage>("Damage");
    registry.add<DamageControl>("DamageControl");
    registry.add<DamageManager>("DamageManager");
    registry.add<Explosion>("Explosion");
    registry.add<ExplosionObject>("ExplosionObject");
    registry.add<DeadTime>("DeadTime");
    registry.add<MoverBullet>("MoverBullet");
    registry.add<MoverMissileBase>("MoverMissileBase");
    registry.add<MoverMissile>("MoverMissile");
    registry.add<MoverMYMissile>("MoverMYMissile");
    registry.add<MoverGuideMissile>("MoverGuideMissile");
    registry.add<WeaponLauncher>("WeaponLauncher");
    registry.add<WeaponController>("WeaponController");
    // WeaponPod keeps launchPair pure virtual, so no object of it can exist; add has to accept a
    // class that cannot be constructed.
    registry.add<WeaponPod>("WeaponPod");
    registry.add<BulletCS>("BulletCS");
    registry.add<MissileCS>("MissileCS");
}

}  // namespace game
