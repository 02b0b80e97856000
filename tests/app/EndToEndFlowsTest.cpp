#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BinaryRunTest.h"
#include "tests/support/CaseName.h"

namespace {

using testsupport::BinaryRunTest;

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

/// A fault of the screen flow met on the shipped scenes: the scripts that walk into it and check
/// the sound behaviour, run one after the other.
struct FlowCase {
    const char* name;
    std::vector<const char*> scripts;
};

class FlowFaults : public EndToEndFlows, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowFaults, BehaveSoundlyAndReportNothing) {
    std::string steps;
    for (const char* name : GetParam().scripts)
        steps += text(name);
    Result r = play(writeScript(steps), "--ads scripted --scene 'main menu'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "no error and no missing reference is reported";
}

INSTANTIATE_TEST_SUITE_P(
    Flow, FlowFaults,
    ::testing::Values(FlowCase{"MainMenuKeepsItsScreenAfterTheDelayedResume", {"menu_back.txt"}},
                      FlowCase{"BackLeavesTheContinueOfferAlone",
                               {"heavy_damage.txt", "offer_back.txt", "continue.txt"}},
                      FlowCase{"BackAfterGivingUpLeavesForTheMainMenu",
                               {"heavy_damage.txt", "give_up_back.txt"}},
                      FlowCase{"AContinueGivesEveryControlBack",
                               {"heavy_damage.txt", "continue.txt", "continue_controls.txt"}},
                      FlowCase{"AStrayRewardChangesNothing", {"stray_reward.txt"}},
                      FlowCase{"TheExitDialogClosesOnBackAndPlaysOnWithTheCrosshair",
                               {"mission_exit_dialog.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndToEndFlows, AContinuedGunshipFliesOnUnderThrust) {
    // The state just after the continue and after three seconds of forward thrust.
    Result r = play(writeScript(text("heavy_damage.txt") + text("continue.txt") +
                                "dump -\nzone 0 down\nseconds 3\ndump -\n"),
                    "--ads scripted --scene 'main menu'");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream out(r.out);
    nlohmann::json before, after;
    out >> before >> after;
    const auto position = [](const nlohmann::json& state) {
        return state.at("objects").at("Player").at("position").get<std::vector<double>>();
    };
    const std::vector<double> from = position(before), to = position(after);
    const double moved = std::hypot(to[0] - from[0], to[2] - from[2]);
    EXPECT_GT(moved, 10) << "the gunship drifts, it does not fly";
}

TEST_F(EndToEndFlows, TheFrameThatSpendsTheLastRoundRequestsTheFailure) {
    // With the gun's last rounds left, every frame is checked until the failure is requested
    // (PreState) or the gun's counter reaches 0, whichever comes first.
    std::string steps = text("ammunition_out.txt");
    constexpr int kFramesToCheck = 400;
    for (int i = 0; i < kFramesToCheck; ++i)
        steps += "frames 1\nexpect /frontend/currentState != 9\nexpect /game/c_bulletCount > 0\n";
    Result r = play(writeScript(steps), "--ads scripted --scene 'main menu' --dump -");
    ASSERT_EQ(r.status, 1) << "one of the frame checks ends the run: " << r.err;
    ASSERT_EQ(r.err.find("c_bulletCount >= 1"), std::string::npos)
        << "the gun ran dry before the frame checks: " << r.err;
    const nlohmann::json state = nlohmann::json::parse(r.out);
    EXPECT_EQ(state.at("game").at("c_bulletCount"), 0) << r.err;
    EXPECT_EQ(state.at("frontend").at("currentState"), 9) << "requested in the same frame";
}

TEST_F(EndToEndFlows, AHeadlessRunWithoutAnEndSaysHowToStopIt) {
    // The run goes on until stopped: the test stops it once the hint is on standard error (the
    // time limit only keeps a run without the hint from hanging the test).
    const std::string command =
        std::string("sh -c 'echo $$; exec timeout -s INT 60 \"$0\" \"$@\" 2>&1 >/dev/null' '") +
        RF_BINARY + "' --data-dir '" + dir.path() + "/store' --headless --data-root '" +
        RF_DATA_DIR + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[1024];
    ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
    const pid_t pid = static_cast<pid_t>(std::stol(line));
    std::string hint;
    while (hint.find("Ctrl+C") == std::string::npos && fgets(line, sizeof line, pipe))
        hint = line;
    kill(pid, SIGINT);
    pclose(pipe);
    EXPECT_NE(hint.find("Ctrl+C"), std::string::npos) << hint;
    EXPECT_NE(hint.find("--frames"), std::string::npos) << hint;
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
                                           MapCase{"Snow 1", 25}, MapCase{"DarkOcean 1", 28}),
                         [](const auto& info) { return testsupport::caseName(info.param.scene); });

}  // namespace
