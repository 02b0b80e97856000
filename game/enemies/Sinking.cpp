#include "game/enemies/Sinking.h"

#include "engine/core/Engine.h"

namespace game {

namespace {
constexpr float kSinkSpeed = 1.5f;
constexpr float kRollSpeed = 5;
constexpr float kRemovalDepth = -10;
}  // namespace

bool sinkStep(engine::Transform& ship) {
    float dt = engine::Time::deltaTime();
    ship.Translate({0, -kSinkSpeed * dt, 0}, engine::Space::World);
    // The world forward vector is taken as an axis of the ship's own frame.
    ship.Rotate(ship.forward(), kRollSpeed * dt);
    return ship.position().y < kRemovalDepth;
}

}  // namespace game
