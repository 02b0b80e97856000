/*
 * Launches a missile from shootPos whenever shootable is on and more than shootInterval seconds
 * have passed since the last launch. The stamp moves only on a launch, so a launcher switched on
 * after a long pause fires at once.
 */
#include "game/enemies/ShootGuideMissile.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/weapons/DamageBase.h"

namespace game {

void ShootGuideMissile::Update() {
    float now = engine::Time::time();
    if (!shootable || now - lastShootTime <= shootInterval)
        return;
    engine::GameObject* copy =
        engine::Instantiate(missile, shootPos->position(), shootPos->rotation());
    // The shooter owns its missile: one that misses and comes round again passes through it.
    if (auto* damage = copy ? copy->GetComponent<DamageBase>() : nullptr)
        damage->Owner = &gameObject();
    // Stamped even if no copy came back, so the next try waits a full interval.
    lastShootTime = now;
}

void ShootGuideMissile::Reflect(engine::TypeBuilder<ShootGuideMissile>& t) {
    t.field("target", &ShootGuideMissile::target)
        .field("shootPos", &ShootGuideMissile::shootPos)
        .field("missile", &ShootGuideMissile::missile)
        .field("shootable", &ShootGuideMissile::shootable)
        .field("shootInterval", &ShootGuideMissile::shootInterval);
}

}  // namespace game
