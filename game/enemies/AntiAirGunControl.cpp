/*
 * Tracks the player with an anti-aircraft gun. Start resolves the target and caches the own
 * transform; Update then turns the body gradually and points the turret at once while the player
 * is in range.
 */
#include "game/enemies/AntiAirGunControl.h"

#include "engine/core/Engine.h"

namespace game {

void AntiAirGunControl::Start() {
    if (!player)
        player = engine::GameObject::Find("Player");
    myTransform = &transform();
}

void AntiAirGunControl::Update() {
    if (!player)
        return;
    engine::Vec3 target = player->transform().position();
    if (engine::math::distance(target, myTransform->position()) > shootableDistance)
        return;
    deltaPos = target - myTransform->position();
    // Dropping y keeps the body's turn horizontal; the turret alone takes up the height
    // difference.
    deltaPos1 = {deltaPos.x, 0, deltaPos.z};
    newRot = engine::math::lookRotation(deltaPos1, myTransform->up());
    // With a frame of 0.02 s the fraction is 0.16, so the body closes 16% of the remaining angle.
    gunBody->setRotation(
        engine::math::slerp(gunBody->rotation(), newRot, engine::Time::deltaTime() * 8));
    gunTurret->LookAt(target);
}

void AntiAirGunControl::Reflect(engine::TypeBuilder<AntiAirGunControl>& t) {
    t.field("player", &AntiAirGunControl::player)
        .field("gunBody", &AntiAirGunControl::gunBody)
        .field("gunTurret", &AntiAirGunControl::gunTurret)
        .field("shootableDistance", &AntiAirGunControl::shootableDistance);
}

}  // namespace game
