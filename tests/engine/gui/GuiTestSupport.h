#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/registerGui.h"
#include "engine/input/ScriptedInput.h"

namespace guitest {

/// An engine with the overlay service and scripted input on an 800 x 600 screen.
class GuiTest : public ::testing::Test {
  protected:
    GuiTest() {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        engine::registerGuiTypes();
        engine::installGui(engine);
        engine.setInputBackend(&input);
        engine.setScreenSize(800, 600);
    }
    ~GuiTest() override { engine::Log::setPrinting(true); }

    /// Runs n frames.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.frame(1.0f / 60.0f);
    }
    /// The commands of the last frame.
    const std::vector<engine::DrawCommand>& commands() const {
        return engine.system<engine::GuiSystem>()->commands();
    }

    engine::Engine engine;
    engine::ScriptedInput input;
};

}  // namespace guitest
