/*
 * Plays a windowed run with synthetic key events while recording it to a script, then runs that
 * script in a headless game and compares the two final states. Both runs start from the same
 * options, seed included, so the recorded input is all the replay has to reproduce. The recording
 * must be finished before its file is read back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameRunner.h"
#include "app/Script.h"
#include "app/WindowedSession.h"
#include "engine/core/Log.h"
#include "tests/support/Picture.h"

namespace {

using testsupport::lookFixture;

SDL_Event keyEvent(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

app::RunOptions flightRun() {
    app::RunOptions options;
    options.memoryStore = true;
    options.dataRoot = lookFixture();
    options.scene = "Flight";
    options.seed = 11;
    options.width = 320;
    options.height = 180;
    return options;
}

// A windowed run of the gunship fixture played with the keyboard on the tests' X server.
class WindowedRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        RF_REQUIRE_DISPLAY();
        testsupport::XvfbDisplay::shared().useInThisProcess();
        engine::Log::setPrinting(false);
    }
    void TearDown() override { engine::Log::setPrinting(true); }

    testsupport::TempDir dir;
};

TEST_F(WindowedRecord, ARecordedRunReplaysHeadlessToTheSameState) {
    const std::string recording = dir / "flight.script";
    nlohmann::json windowed;
    {
        // The scope destroys the windowed runner before the replay is built; only the saved state
        // and the recording file outlive it.
        app::RunOptions options = flightRun();
        options.record = recording;
        app::GameRunner runner(options);
        std::string error;
        int status = 0;
        ASSERT_TRUE(runner.start(error, status)) << error;
        ASSERT_NE(runner.windowed(), nullptr);
        // Frame by frame: what the player presses before each one.
        const std::vector<std::pair<int, SDL_Event>> presses = {
            {3, keyEvent(SDL_SCANCODE_RIGHT, true)},   {5, keyEvent(SDL_SCANCODE_W, true)},
            {9, keyEvent(SDL_SCANCODE_SPACE, true)},   {9, keyEvent(SDL_SCANCODE_SPACE, false)},
            {14, keyEvent(SDL_SCANCODE_RIGHT, false)}, {20, keyEvent(SDL_SCANCODE_W, false)},
            {22, keyEvent(SDL_SCANCODE_UP, true)},     {30, keyEvent(SDL_SCANCODE_UP, false)},
        };
        for (int frame = 0; frame < 40; ++frame) {
            // The event is taken by copy because SDL_PushEvent wants a non-const pointer; SDL
            // copies it into its queue, so the loop variable may go away.
            for (auto [at, event] : presses)
                if (at == frame)
                    SDL_PushEvent(&event);
            ASSERT_TRUE(runner.frame());
        }
        ASSERT_TRUE(runner.windowed()->finish(error)) << error;
        windowed = runner.state();
    }
    std::ifstream in(recording);
    std::stringstream text;
    text << in.rdbuf();
    // Both kinds of input must show up in the recording, otherwise two runs without input could
    // compare equal and prove nothing.
    EXPECT_NE(text.str().find("zone 0 down"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("tilt 0."), std::string::npos) << text.str();

    app::RunOptions options = flightRun();
    options.headless = true;
    app::GameRunner replay(options);
    std::string error;
    int status = 0;
    ASSERT_TRUE(replay.start(error, status)) << error;
    app::Script script;
    ASSERT_TRUE(app::Script::parse(text.str(), recording, script, error)) << error;
    ASSERT_EQ(script.run(replay), 0);
    const nlohmann::json headless = replay.state();

    // The 40 passes of the windowed loop, counted by the replay.
    EXPECT_EQ(headless["frame"], 40);
    // A turned player shows that the steering took effect, so the comparison below is not between
    // two untouched scenes.
    EXPECT_NE(headless["objects"]["Player"]["euler"], (nlohmann::json{0, 0, 0}));
    EXPECT_EQ(windowed, headless) << nlohmann::json::diff(windowed, headless).dump(1);
}

}  // namespace
