/*
 * Schedules the delayed removal of its own object once, when the component starts.
 */
#include "game/weapons/DeadTime.h"

#include "engine/core/World.h"

namespace game {

void DeadTime::Start() {
    engine::Destroy(&gameObject(), LifeTime);
}

void DeadTime::Reflect(engine::TypeBuilder<DeadTime>& t) {
    t.field("LifeTime", &DeadTime::LifeTime);
}

}  // namespace game
