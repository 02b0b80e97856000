#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/registerEngine.h"
#include "game/player/PlayerControl.h"
#include "game/register.h"
#include "game/state/Countdownmissile.h"
#include "game/state/GlobalEngine.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

/// A fresh engine per test with scripted input, quiet logs, the game types registered and the
/// class-wide game state put back to its program-start values before and after.
class StateFixture : public ::testing::Test, protected EngineFixture {
  protected:
    StateFixture() : EngineFixture(engine) {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        engine::registerEngineTypes();
        game::registerGameTypes();
        resetClassState();
        engine.setInputBackend(&input);
    }
    ~StateFixture() override {
        resetClassState();
        engine::Log::setPrinting(true);
    }

    static void resetClassState() {
        game::GlobalGameState::resetClassState();
        game::Countdownmissile::resetClassState();
        game::GlobalEngine::resetClassState();
        game::PlayerControl::_Instance = nullptr;
        engine::Time::setTimeScale(1);
    }

    /// A new active object.
    engine::GameObject& object(const std::string& name) { return *engine.world().create(name); }

    engine::Engine engine;
    engine::ScriptedInput input;
};

}  // namespace testsupport
