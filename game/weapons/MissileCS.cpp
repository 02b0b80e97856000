/*
 * Spawns one missileObj at each of the pod's two muzzles, facing as the pod does; without a
 * template it launches nothing.
 */
#include "game/weapons/MissileCS.h"

#include "engine/core/World.h"

namespace game {

void MissileCS::launchPair() {
    if (!missileObj)
        return;
    for (int i = 0; i < 2; ++i)
        engine::Instantiate(missileObj, muzzle(i).position(), transform().rotation());
}

void MissileCS::Reflect(engine::TypeBuilder<MissileCS>& t) {
    t.base<WeaponPod>().field("missileObj", &MissileCS::missileObj);
}

}  // namespace game
