/*
 * Shoots at the player in timed bursts with rests between them. Start fixes the range from kind;
 * Update gives up early when the player is absent, too far or hidden, then switches between burst
 * and rest, and last spaces the single shots.
 */
#include "game/enemies/ShootBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/enemies/LineOfSight.h"
#include "game/enemies/UnitRange.h"

namespace game {

void ShootBullet::Start() {
    if (!player)
        player = engine::GameObject::Find("Player");
    myTransform = &transform();
    shootableDistance = rangeOfKind(kind);
}

void ShootBullet::Update() {
    if (!player)
        return;
    engine::Vec3 own = myTransform->position();
    engine::Vec3 target = player->transform().position();
    if (engine::math::distance(own, target) > shootableDistance ||
        playerHidden(own, target, shootableDistance))
        return;
    float now = engine::Time::time();
    // The stamps are absolute times. With the defaults, a player first seen at time 10 finds
    // restFlag false and 10 - 0 > 1, so the gun rests first and fires just after 12.
    if (now - lastRestTime > shootRestTime && restFlag) {
        restFlag = false;
        shootingTime = now;
    } else if (now - shootingTime > shootDuringTime) {
        if (restFlag)
            return;
        restFlag = true;
        lastRestTime = now;
    }
    if (restFlag)
        return;
    if (now - lastShootTime > shootInterval) {
        lastShootTime = now;
        // The error is added to the full-length vector, so it is a miss in units near the target,
        // not a fixed angle.
        engine::Vec3 aim =
            target + engine::Vec3(0, 2, 0) - own + engine::Random::insideUnitSphere() * rndRange;
        engine::Instantiate(bullet, own, engine::math::lookRotation(aim));
    }
}

void ShootBullet::Reflect(engine::TypeBuilder<ShootBullet>& t) {
    t.field("player", &ShootBullet::player)
        .field("bullet", &ShootBullet::bullet)
        .field("rndRange", &ShootBullet::rndRange)
        .field("shootInterval", &ShootBullet::shootInterval)
        .field("shootDuringTime", &ShootBullet::shootDuringTime)
        .field("shootRestTime", &ShootBullet::shootRestTime)
        .field("kind", &ShootBullet::kind);
}

}  // namespace game
