/*
 * Exercises the static Platform calls against a real Engine whose backend just records addresses,
 * so that no browser is started. The fixture installs the GUI and the platform on its engine; a
 * test then calls Platform, which takes no engine argument, and reads the effect from the recorded
 * addresses, the quit flag, the log or the GUI's draw commands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/registerGui.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/registerPlatform.h"

using namespace engine;

namespace {

/// Keeps the addresses the backend was asked to open.
class RecordingPlatform : public PlatformBackend {
  public:
    // Not owned: points at the fixture's vector, which must outlive this backend.
    std::vector<std::string>* opened;
    explicit RecordingPlatform(std::vector<std::string>* o) : opened(o) {}
    void openURL(const std::string& address) override { opened->push_back(address); }
};

class PlatformTest : public ::testing::Test {
  protected:
    PlatformTest() {
        Log::setPrinting(false);
        Log::clear();
        installGui(engine);
        installPlatform(engine, std::make_unique<RecordingPlatform>(&opened));
    }
    // Printing is a process-wide setting, so it is put back for the tests that follow.
    ~PlatformTest() override { Log::setPrinting(true); }
    // Declared before the engine so that it is destroyed after it; the installed backend holds a
    // pointer to it.
    std::vector<std::string> opened;
    Engine engine;
};

TEST_F(PlatformTest, OnlyWebAndStoreAddressesAreOpened) {
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"https://example.org/rotorfall", true},
        {"http://example.org", true},
        {"market://details?id=org.example.rotorfall", true},
        {"HTTPS://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://", false},
    };
    // Filled in case order, so the comparisons below check the order of the opened addresses as
    // well as their content.
    std::vector<std::string> expected;
    for (const auto& [address, opens] : cases) {
        EXPECT_EQ(Platform::OpenURL(address), opens) << address;
        if (opens)
            expected.push_back(address);
    }
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(engine.system<PlatformSystem>()->openedURLs(), expected);
    EXPECT_TRUE(Log::contains("OpenURL: not opening \"\""));
}

TEST_F(PlatformTest, QuitEndsTheRunAfterTheFrame) {
    EXPECT_FALSE(engine.quitRequested());
    Platform::Quit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(PlatformTest, BusyIndicatorIsDrawnAsATurningSpinnerWhileShown) {
    // Moves the clock to 0.25 s with no indicator. The next frame brings it to 0.5 s, and the
    // angle of 180 belongs to that total, not to the 0.25 s since the indicator was started.
    engine.frame(0.25f);
    EXPECT_TRUE(engine.system<GuiSystem>()->commands().empty());
    Platform::StartActivityIndicator();
    EXPECT_TRUE(Platform::activityIndicatorShown());
    engine.frame(0.25f);
    const auto& commands = engine.system<GuiSystem>()->commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_FLOAT_EQ(commands[0].angle, 180);  // half a turn at 0.5 s
    EXPECT_EQ(commands[0].pivot, Vec2(640, 360));
    Platform::StopActivityIndicator();
    engine.frame(0.25f);
    EXPECT_TRUE(engine.system<GuiSystem>()->commands().empty());
}

}  // namespace
