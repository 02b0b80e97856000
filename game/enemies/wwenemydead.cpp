/*
 * Eases a wreck's pitch towards nose-down each frame and moves it along its own forward direction.
 */
#include "game/enemies/wwenemydead.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kNoseDown = 60;
constexpr float kGlideSpeed = 20;
}  // namespace

void wwenemydead::Update() {
    float dt = engine::Time::deltaTime();
    // Capped at 1, so a frame over 2 s lands on 60 instead of overshooting.
    b += (kNoseDown - b) * std::min(dt * 0.5f, 1.0f);
    engine::Transform& wreck = transform();
    engine::Vec3 euler = wreck.eulerAngles();
    wreck.setEulerAngles({b, euler.y, euler.z});
    wreck.Translate(wreck.forward() * (kGlideSpeed * dt), engine::Space::World);
}

}  // namespace game
