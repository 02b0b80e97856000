/*
 * Flies the gunship by script over the map-scene fixture and checks the state document's engine
 * and game sections, the displays filled from scene data, and the tilt and zone input. Mission
 * number and progress live in static members, so a test sets them before startIn, and the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include "game/player/PlayerControl.h"
#include "game/state/Countdownmissile.h"
#include "game/state/GlobalEngine.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/RunnerTest.h"

namespace {

using nlohmann::json;
using testsupport::fixture;
using testsupport::RunnerTest;

/// Runs over the map-scene fixture with the driver and the gunship.
class GameplayRunTest : public RunnerTest {
  protected:
    // Static state outlives the runner. It is cleared before the test, so that earlier tests have
    // no effect, and again afterwards, so that nothing leaks into later ones.
    GameplayRunTest() { resetClassState(); }
    ~GameplayRunTest() override { resetClassState(); }
    static void resetClassState() {
        game::GlobalGameState::resetClassState();
        game::Countdownmissile::resetClassState();
        game::GlobalEngine::resetClassState();
        // Cleared by hand so that no pointer to a player from an earlier run is left behind.
        game::PlayerControl::_Instance = nullptr;
    }
    void startIn(const std::string& scene) {
        start([&](app::RunOptions& o) {
            o.dataRoot = fixture("stateplayer");
            o.scene = scene;
        });
    }
};

TEST_F(GameplayRunTest, EngineAndGameSectionsShowTheClassWideState) {
    // Set before the start because the mission number decides the stock: mission 2 gives 300
    // missiles and 50 guided ones, against 500 and 100 for mission 1.
    game::GlobalEngine::currentScene = 2;
    game::GlobalEngine::maxLevel = 3;
    startIn("Sea");
    EXPECT_EQ(script("frames 1\n"), 0) << printed;
    EXPECT_EQ(
        at("/engine"),
        (json{{"soundEnable", true}, {"musicEnable", true}, {"maxLevel", 3}, {"currentScene", 2}}));
    EXPECT_EQ(at("/game"), (json{{"myhealth", 1000},
                                 {"maxHealth", 1000},
                                 {"c_bulletCount", 1500},
                                 {"c_missileCount", 300},
                                 {"c_guideMissileCount", 50}}));
}

TEST_F(GameplayRunTest, MapSceneDataFillsTheGunshipAndItsDisplays) {
    game::GlobalEngine::currentScene = 1;
    startIn("Sea");
    // In a JSON pointer "~1" stands for a slash inside a key, so "GUI~1gun" is the object at path
    // GUI/gun.
    EXPECT_EQ(script("frames 2\n"
                     "expect /objects/GUI~1gun/components/ScreenText/text == \"1500\"\n"
                     "expect /objects/GUI~1guided/components/ScreenText/text == \"100\"\n"
                     "expect /objects/Player/components/PlayerControl/turnSpeed == 10\n"
                     "expect /objects/Player/components/PlayerControl/HP == \"GUI/HP\"\n"
                     "expect /objects/Player/components/Indicator/focus == [640, 360]\n"
                     "expect /objects/Player/components/RadarSystem/Size == 400\n"
                     "expect /objects/Driver/components/GlobalGameState/ctrl == "
                     "\"_Touch Controller\"\n"),
              0)
        << printed;
}

TEST_F(GameplayRunTest, SceneStartedDirectlyTakesMissionOnesStockAndSaysSo) {
    // The fixture's reset leaves currentScene at 0, which is outside 1..30. The stock falls back
    // to 500 missiles and 100 guided ones, a log line reports it, and currentScene itself stays 0.
    startIn("Sea");
    EXPECT_EQ(script("frames 1\n"
                     "expect /engine/currentScene == 0\n"
                     "expect /game/c_missileCount == 500\n"
                     "expect /game/c_guideMissileCount == 100\n"
                     "expect /log contains \"outside 1..30\"\n"),
              0)
        << printed;
}

TEST_F(GameplayRunTest, TiltAndZonesFlyTheGunshipThroughTheDriver) {
    startIn("Sea");
    // Holding zone 0 for 30 frames must move the gunship along positive z. A sideways tilt of 0.5
    // must then turn it more than 4 degrees about y within three frames. The closing tap of zone 1
    // only has to run without an error.
    EXPECT_EQ(script("frames 1\n"
                     "zone 0 down\n"
                     "frames 30\n"
                     "expect /objects/Player/position/2 > 0\n"
                     "zone 0 up\n"
                     "tilt 0.5 0 -1\n"
                     "frames 3\n"
                     "expect /objects/Player/euler/1 > 4\n"
                     "tilt 0 0 -1\n"
                     "zone 1 tap\n"
                     "frames 2\n"),
              0)
        << printed;
}

TEST_F(GameplayRunTest, CountdownDriverMovesNothing) {
    startIn("Countdown");
    // The same zone 0 press that moves the gunship in the Sea scene must leave its position
    // untouched here.
    EXPECT_EQ(script("frames 1\nzone 0 down\nzone 1 tap\nframes 30\n"
                     "expect /objects/Player/position == [0, 60, 0]\n"),
              0)
        << printed;
}

TEST_F(GameplayRunTest, BadTiltAndZoneLinesAreNamed) {
    startIn("Sea");
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"tilt 1 2\n", "usage: tilt X Y Z"},
        {"tilt 1 x 2\n", "\"x\" is not a number"},
        {"zone 5 down\n", "\"5\" is not a zone"},
        {"zone -1 tap\n", "\"-1\" is not a zone"},
        {"zone 2 hold\n", "\"hold\" is neither down, up nor tap"},
        {"zone 2\n", "usage: zone I down|up|tap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(script(c.line), 2);
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
        EXPECT_NE(printed.find("line 1"), std::string::npos) << printed;
    }
}

}  // namespace
