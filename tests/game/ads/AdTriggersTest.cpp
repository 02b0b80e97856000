/*
 * Checks the components that trigger ads from a scene: one that issues requests when it starts,
 * and one that ties the native ad to a panel's active state. Both act on the AdManager built by
 * the fixture, whose first frame has already recorded "initialize" at index 0. Results are read
 * from the scripted service's calls and from the manager's nativeWanted().
 */
#include <gtest/gtest.h>

#include "engine/ads/ScriptedAdService.h"
#include "engine/ads/registerAds.h"
#include "engine/gui/registerGui.h"
#include "game/ads/OrvikNativeBannerEnableDisable.h"
#include "game/ads/TW_AdsManager.h"
#include "tests/support/FrontendTest.h"

using engine::GameObject;
using engine::Settings;
using game::AdManager;

namespace {

class AdTriggersTest : public testsupport::FrontendTest {
  protected:
    AdTriggersTest() {
        engine::installGui(engine);
        engine::installAds(engine, engine::AdServiceKind::Scripted);
        enterScene("main menu");
        GameObject* object = make("Ads");
        make("Native View", object);
        make("Ad Break", object)->SetActive(false);
        ads = object->AddComponent<AdManager>();
        // Runs the manager's start hook, so later requests find filled unit lists.
        frames(1);
    }
    std::vector<std::string> callsFrom(std::size_t from) {
        std::vector<std::string> names;
        const auto& calls = engine.system<engine::ScriptedAdService>()->calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            names.push_back(calls[i].member("call")->asString());
        return names;
    }
    AdManager* ads = nullptr;
};

// The order is part of the contract here: GDPR is forced before the first request goes out.
TEST_F(AdTriggersTest, AdsManagerStartForcesGdprThenRequestsEachKind) {
    make("Ad Controls")->AddComponent<game::TW_AdsManager>();
    frames(1);
    EXPECT_EQ(callsFrom(1),
              (std::vector<std::string>{"forceGdprApplicable", "requestBanner",
                                        "requestInterstitial", "requestRewardedVideo"}));
    EXPECT_EQ(engine.system<engine::ScriptedAdService>()->isGdprApplicable(), true);
}

TEST_F(AdTriggersTest, NativeAdIsWantedExactlyWhileItsPanelIsActive) {
    GameObject* panel = make("Menu Panel");
    panel->AddComponent<game::OrvikNativeBannerEnableDisable>();
    // No frame is run in this test, because the enable and disable hooks act within SetActive()
    // and AddComponent().
    EXPECT_TRUE(ads->nativeWanted());
    panel->SetActive(false);
    EXPECT_FALSE(ads->nativeWanted());
    panel->SetActive(true);
    panel->SetActive(false);
    EXPECT_FALSE(ads->nativeWanted()) << "toggled twice in a frame: no native ad wanted";
}

}  // namespace
