/*
 * Copies the point's world position into the cached field, which route following reads instead of
 * the transform.
 */
#include "game/enemies/PatrolPoint.h"

#include "engine/core/Transform.h"

namespace game {

void PatrolPoint::Awake() {
    position = transform().position();
}

void PatrolPoint::Reflect(engine::TypeBuilder<PatrolPoint>& t) {
    t.field("position", &PatrolPoint::position);
}

}  // namespace game
