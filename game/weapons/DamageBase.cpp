/*
 * Registers the shared impact fields under their exact member names, spelling included; Damage
 * takes them over through base in its own Reflect.
 */
#include "game/weapons/DamageBase.h"

namespace game {

void DamageBase::Reflect(engine::TypeBuilder<DamageBase>& t) {
    t.field("Effect", &DamageBase::Effect)
        .field("waterEffecet", &DamageBase::waterEffecet)
        .field("LifeTimeEffect", &DamageBase::LifeTimeEffect)
        .field("Owner", &DamageBase::Owner)
        .field("Damage", &DamageBase::Damage)
        .field("TargetTag", &DamageBase::TargetTag);
}

}  // namespace game
