/*
 * Carries its object along with the player and turns it a little each frame, so anything parented
 * to it at an offset circles the player. The position is copied outright, without smoothing.
 */
#include "game/enemies/FollowTargetPatrol.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void FollowTargetPatrol::Start() {
    if (!player)
        player = engine::GameObject::Find("Player");
}

void FollowTargetPatrol::Update() {
    transform().setPosition(player->transform().position());
    transform().Rotate(engine::math::kUp, rotateSpeed * engine::Time::deltaTime());
}

void FollowTargetPatrol::Reflect(engine::TypeBuilder<FollowTargetPatrol>& t) {
    t.field("player", &FollowTargetPatrol::player)
        .field("rotateSpeed", &FollowTargetPatrol::rotateSpeed);
}

}  // namespace game
