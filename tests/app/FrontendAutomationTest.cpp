/*
 * Runs automation scripts over the frontend fixture and checks that ad events reach the ad
 * manager, that the state document follows the screen, and that bad ad lines are refused. Each
 * test calls startScripted first, because script and state work on the runner it starts. A script
 * returns its exit status and leaves its output in printed, which the assertions search or attach
 * on failure.
 */
#include <gtest/gtest.h>

#include "game/ads/AdManager.h"
#include "game/frontend/AllGUI.h"
#include "tests/support/RunnerTest.h"

namespace {

class FrontendAutomationTest : public testsupport::RunnerTest {
  protected:
    void startScripted() {
        start([](app::RunOptions& o) {
            o.dataRoot = testsupport::fixture("frontend");
            o.ads = "scripted";
        });
    }
    /// Names of the ad-service calls in the state document.
    std::vector<std::string> adCalls() {
        std::vector<std::string> names;
        const nlohmann::json state = runner->state();
        for (const auto& call : state.at("ads"))
            names.push_back(call["call"].get<std::string>());
        return names;
    }
};

TEST_F(FrontendAutomationTest, AdLinesReachTheAdManagerThroughTheScriptedService) {
    startScripted();
    // Read from the live manager, so the runner must already be started; the loaded event then
    // names the manager's own first unit.
    const std::string interstitial = game::AdManager::_Instance->_interstitialAdUnitsAndroid[0];
    EXPECT_EQ(script("frames 1\n"
                     "expect /frontend/currentState == 0\n"
                     "expect /ads/0/call == \"initialize\"\n"
                     "ad initialized\n"
                     "frames 1\n"
                     "expect /store/OrvikInitialized == 1\n"
                     "ad interstitial_loaded " +
                     interstitial +
                     "\n"
                     "frames 1\n"
                     "call AdManager.ShowInterstitial\n"
                     "frames 1\n"),
              0)
        << printed;
    const auto calls = adCalls();
    // Stops the test before size() - 2 can wrap around on a shorter list.
    ASSERT_GE(calls.size(), 2u);
    // Showing an interstitial is followed by a request for the next one, so the show is second to
    // last.
    EXPECT_EQ(calls.back(), "requestInterstitial");
    EXPECT_EQ(calls[calls.size() - 2], "showInterstitial");
}

TEST_F(FrontendAutomationTest, FrontendSectionFollowsTheLiveScreen) {
    startScripted();
    EXPECT_EQ(script("frames 1\n"
                     "call AllGUI.PressedExitMainMenu\n"
                     "expect /frontend/currentState == 1\n"
                     "expect \"/objects/Exit Panel/active\" == true\n"),
              0)
        << printed;
}

TEST_F(FrontendAutomationTest, AdLinesNeedTheScriptedServiceAndKnownEvents) {
    startScripted();
    EXPECT_EQ(script("ad sparkles\n"), 2);
    EXPECT_NE(printed.find("sparkles"), std::string::npos) << printed;
    EXPECT_EQ(script("ad ad_loaded\n"), 2);
    // A second start without the scripted service: even "initialized", accepted in the first test,
    // now ends with status 2.
    start([](app::RunOptions& o) { o.dataRoot = testsupport::fixture("frontend"); });
    EXPECT_EQ(script("ad initialized\n"), 2);
    EXPECT_NE(printed.find("--ads scripted"), std::string::npos) << printed;
}

}  // namespace
