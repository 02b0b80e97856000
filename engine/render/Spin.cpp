/*
 * Turns the object by degreesPerSecond times the frame's game time; a zero axis, which cannot be
 * normalized, leaves it still.
 */
#include "engine/render/Spin.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Spin::Update() {
    if (glm::length(axis) > 0)
        transform().Rotate(glm::normalize(axis), degreesPerSecond * Time::deltaTime());
}

void Spin::Reflect(TypeBuilder<Spin>& t) {
    t.field("axis", &Spin::axis).field("degreesPerSecond", &Spin::degreesPerSecond);
}

}  // namespace engine
