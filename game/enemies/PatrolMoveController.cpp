#include "game/enemies/PatrolMoveController.h"

namespace game {

void PatrolMoveController::Start() {
    character = &transform();
    engine::Transform* parent = transform().parent();
    patrolRoute->Register(parent ? &parent->gameObject() : &gameObject());
    nextPatrolPoint = patrolRoute->GetClosestPatrolPoint(transform().position());
}

void PatrolMoveController::Update() {
    if (!patrolRoute)
        return;
    patrolRoute->FollowStep(*character, nextPatrolPoint, patrolDirection, patrolPointRadius,
                            moveSpeed, angularSpeed);
}

void PatrolMoveController::Reflect(engine::TypeBuilder<PatrolMoveController>& t) {
    t.field("patrolRoute", &PatrolMoveController::patrolRoute)
        .field("patrolPointRadius", &PatrolMoveController::patrolPointRadius)
        .field("moveSpeed", &PatrolMoveController::moveSpeed)
        .field("angularSpeed", &PatrolMoveController::angularSpeed);
}

}  // namespace game
