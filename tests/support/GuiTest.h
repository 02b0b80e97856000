#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/registerGui.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

/// An engine with the overlay service and scripted input on an 800 x 600 screen.
class GuiTest : public ::testing::Test, protected EngineFixture {
  protected:
    GuiTest() : EngineFixture(engine) {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        engine::registerGuiTypes();
        engine::installGui(engine);
        engine.setInputBackend(&input);
        engine.setScreenSize(800, 600);
    }
    ~GuiTest() override { engine::Log::setPrinting(true); }

    /// The commands of the last frame.
    const std::vector<engine::DrawCommand>& commands() const {
        return engine.system<engine::GuiSystem>()->commands();
    }

    engine::Engine engine;
    engine::ScriptedInput input;
};

}  // namespace testsupport
