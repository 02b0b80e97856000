/*
 * While the player is in range, turns the turret a part of the way towards them each frame; out of
 * range it keeps its last rotation.
 */
#include "game/enemies/RotateTurret.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/enemies/UnitRange.h"

namespace game {

void RotateTurret::Start() {
    if (!player)
        player = engine::GameObject::Find("Player");
    shootableDistance = rangeOfKind(kind);
}

void RotateTurret::Update() {
    if (!player)
        return;
    engine::Transform& own = transform();
    engine::Vec3 target = player->transform().position();
    if (engine::math::distance(target, own.position()) > shootableDistance)
        return;
    deltaPos = target - own.position();
    // Without the height difference the turret does not pitch; the range test above still used the
    // full distance.
    deltaPos.y = 0;
    engine::Quat wanted = engine::math::lookRotation(deltaPos, own.up());
    // A frame of 0.02 s covers 0.16 of the remaining angle, so the turn slows as it closes in.
    own.setRotation(engine::math::slerp(own.rotation(), wanted, engine::Time::deltaTime() * 8));
}

void RotateTurret::Reflect(engine::TypeBuilder<RotateTurret>& t) {
    t.field("player", &RotateTurret::player)
        .field("parent", &RotateTurret::parent)
        .field("kind", &RotateTurret::kind);
}

}  // namespace game
