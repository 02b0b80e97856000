#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/touch/TouchController.h"
#include "game/player/PlayerControl.h"
#include "game/state/GlobalEngine.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/StateFixture.h"

namespace testsupport {

/// A map scene with the touch controller, the driver and the gunship "Player" (a rigid body
/// without gravity at height 60) flying mission 1.
class GunshipFixture : public StateFixture {
  protected:
    /// Physics step length; frames of this length run exactly one step each.
    static constexpr float kStep = 0.02f;

    GunshipFixture() {
        engine::installPhysics(engine);
        game::GlobalEngine::currentScene = 1;
        controller = object("_Touch Controller").AddComponent<engine::TouchController>();
        player = &object("Player");
        player->setTag("Player");
        player->transform().setPosition({0, 60, 0});
        body = player->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        gunship = player->AddComponent<game::PlayerControl>();
        driver = object("Driver").AddComponent<game::GlobalGameState>();
        driver->player = gunship;
        driver->ctrl = controller;
    }

    /// Runs n frames of one physics step each.
    void steps(int n) { frames(n, kStep); }

    engine::TouchController* controller = nullptr;
    engine::GameObject* player = nullptr;
    engine::Rigidbody* body = nullptr;
    game::PlayerControl* gunship = nullptr;
    game::GlobalGameState* driver = nullptr;
};

}  // namespace testsupport
