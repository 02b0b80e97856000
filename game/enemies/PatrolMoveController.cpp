/*
 * Enters a patrol route at the point the route picks for the start position, then takes one route
 * step per frame.
 */
#include "game/enemies/PatrolMoveController.h"

namespace game {

void PatrolMoveController::Start() {
    character = &transform();
    engine::Transform* parent = transform().parent();
    // The parent, if there is one, is registered as the follower.
    patrolRoute->Register(parent ? &parent->gameObject() : &gameObject());
    nextPatrolPoint = patrolRoute->GetClosestPatrolPoint(transform().position());
}

void PatrolMoveController::Update() {
    if (!patrolRoute)
        return;
    followRoute();
}

void PatrolMoveController::Reflect(engine::TypeBuilder<PatrolMoveController>& t) {
    reflectRoute(t);
}

}  // namespace game
