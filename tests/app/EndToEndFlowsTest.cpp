#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

/// The game's own scenes driven headless by the scripts of tests/fixtures/e2e, each run with a
/// fresh settings store.
class EndToEndFlows : public BinaryRunTest {
  protected:
    static std::string script(const std::string& name) {
        return std::string(RF_FIXTURE_DIR) + "/e2e/" + name;
    }
    /// The text of a script, to run together with others.
    static std::string text(const std::string& name) {
        std::ifstream in(script(name));
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// Runs a script on the game data from the first scene (or the given options).
    Result play(const std::string& scriptFile, const std::string& options = "") {
        return run("--headless --dt 0.05 --data-root '" + std::string(RF_DATA_DIR) + "' " +
                   options + " --script '" + scriptFile + "'");
    }
};

TEST_F(EndToEndFlows, AFreshInstallPlaysTheFirstMissionToItsClearAndOpensTheNextMap) {
    Result r = play(script("first_mission.txt"));
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(EndToEndFlows, MapSelectionOpensOnlyUnlockedMapsAndMissionSeventeenIsSeaOne) {
    for (const char* name : {"locked_map.txt", "mission17.txt"}) {
        SCOPED_TRACE(name);
        Result r = play(script(name));
        EXPECT_EQ(r.status, 0) << r.err;
    }
}

TEST_F(EndToEndFlows, BackKeyPausesResumesAndOpensTheExitDialogs) {
    // Scripted ads: no interstitial covers the mission while the keys are pressed.
    Result r = play(script("back_key.txt"), "--ads scripted");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(EndToEndFlows, HeavyDamageOffersAContinueThatAVideoGrantsOrThatThePlayerDeclines) {
    // The same mission brought to the offer, then either answer; the ad calls show the video
    // asked for on one side and the interstitial after giving up on the other.
    struct Answer {
        const char* script;
        const char* adCall;
    };
    for (const Answer answer :
         {Answer{"continue.txt", "showRewardedVideo"}, Answer{"decline.txt", "showInterstitial"}}) {
        SCOPED_TRACE(answer.script);
        Result r = play(writeScript(text("heavy_damage.txt") + text(answer.script)),
                        "--ads scripted --scene 'main menu' --dump -");
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json state = nlohmann::json::parse(r.out);
        std::vector<std::string> calls;
        for (const auto& call : state.at("ads"))
            calls.push_back(call.at("call").get<std::string>());
        EXPECT_NE(std::find(calls.begin(), calls.end(), answer.adCall), calls.end());
    }
}

/// One map scene: its name and the number of its first mission.
struct MapCase {
    const char* scene;
    int mission;
};

class EveryMap : public EndToEndFlows, public ::testing::WithParamInterface<MapCase> {};

TEST_P(EveryMap, PlaysAMinuteWithTheAutopilotAndReportsNothing) {
    const MapCase& map = GetParam();
    // The map's first mission, started from the main menu as its briefing button does.
    const std::string mission = std::to_string(map.mission);
    const std::string start =
        "store FirstRun 1\nframes 2\n"
        "call AllGUI.PressedPlayMissionBriefing @Mission" +
        mission + "Briefing\nframes 3\nexpect /scene/name == \"" + map.scene +
        "\"\nexpect /engine/currentScene == " + mission + "\n";
    Result r = play(writeScript(start + text("map_run.txt")), "--ads scripted --scene 'main menu'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "no error and no missing reference is reported";
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap,
                         ::testing::Values(MapCase{"Sea", 1}, MapCase{"Desert", 4},
                                           MapCase{"ArabianCity", 7}, MapCase{"Snow", 10},
                                           MapCase{"DarkOcean", 13}, MapCase{"Sea 1", 16},
                                           MapCase{"Desert 1", 19}, MapCase{"Sea 2", 22},
                                           MapCase{"Snow 1", 25}, MapCase{"DarkOcean 1", 28}));

}  // namespace
}  // namespace apptest
