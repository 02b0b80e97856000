/*
 * Relays a hit as a message, so weapons need not know which component keeps the target's health.
 */
#include "game/weapons/DamageControl.h"

#include "engine/core/GameObject.h"

namespace game {

void DamageControl::ApplyDamage(int damage) {
    gameObject().SendMessage("SetDamage", damage);
}

void DamageControl::Reflect(engine::TypeBuilder<DamageControl>& t) {
    t.method("ApplyDamage", &DamageControl::ApplyDamage);
}

}  // namespace game
