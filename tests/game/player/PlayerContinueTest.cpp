/*
 * These tests damage the player until the offer to continue appears and then follow each way out
 * of it: continuing, watching a video, skipping, or being hit too hard. Health starts at 1000; a
 * bullet takes 15 and a rocket 20, and the displays are worked out from what is left at each
 * collision. The front end is present but disabled, so its state changes only when the game or a
 * test sets it, and the ads are seen through the lines they log. Health, ammunition counts and the
 * component instances are static, which is why the fixture clears its instances at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/ScriptedAdService.h"
#include "engine/ads/registerAds.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsStore.h"
#include "game/ads/AdManager.h"
#include "game/frontend/AllGUI.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/DamageFixture.h"

namespace {

using game::GlobalGameState;

/// The damage scene with the front end on "UI Root" (switched off, so it stays out of the way)
/// and an ad manager over the scripted ad service.
class GunshipContinueTest : public testsupport::DamageFixture {
  protected:
    // The settings and the ad service are in place before the components that use them. The
    // instance is set by hand for the disabled front end. The expected log lines can be built only
    // after the step, when the unit lists are filled, and the log is cleared last so that counts
    // start from zero.
    GunshipContinueTest() : store(engine::SettingsStore::openInMemory()) {
        engine::Settings::use(store.get());
        engine::installAds(engine, engine::AdServiceKind::Scripted);
        gui = object("UI Root").AddComponent<game::AllGUI>();
        gui->setEnabled(false);
        game::AllGUI::instance = gui;
        ads = object("Ads").AddComponent<game::AdManager>();
        steps(1);  // the manager takes the platform's unit lists at start
        interstitialShown = "showing interstitial with AdUnit: " + ads->_interstitialAdUnits.at(0);
        rewardedShown = "showing rewarded video with AdUnit: " + ads->_rewardedVideoAdUnits.at(0);
        engine::Time::setTimeScale(1);
        engine::Log::clear();
    }
    // The static pointers would otherwise outlast the objects of this test, and the settings would
    // keep pointing at a store that is about to be destroyed.
    ~GunshipContinueTest() override {
        game::AllGUI::instance = nullptr;
        game::AdManager::_Instance = nullptr;
        engine::Settings::use(nullptr);
    }

    bool active(const engine::Ref<engine::GameObject>& object) const {
        return object->activeSelf();
    }
    /// The controls and health bar the offer and the failure hide.
    void expectFlightControlsHidden() const {
        for (const auto& hidden : {gunship->pausebutton, gunship->touchcontrrrl,
                                   gunship->subcontrolss, gunship->guibuttons, gunship->healthbar})
            EXPECT_FALSE(active(hidden)) << hidden->name();
    }

    std::unique_ptr<engine::SettingsStore> store;
    game::AllGUI* gui = nullptr;
    game::AdManager* ads = nullptr;
    std::string interstitialShown;
    std::string rewardedShown;
};

// 65 bullets take 975, leaving 25. The bullet before left 40, which brought no offer, as the
// single log line shows. The text already reads "0 %" while the bar still shows the true share, 25
// / 1000 = 0.025.
TEST_F(GunshipContinueTest, SixtyFiveBulletsBringTheOfferAndPause) {
    hitBy("bullet_enemy(Clone)", 65);
    EXPECT_EQ(GlobalGameState::myhealth, 25);
    EXPECT_EQ(healthText->text, "0 %");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(active(gunship->SaveMe));
    EXPECT_FALSE(active(gunship->heli_sound));
    EXPECT_FALSE(active(gunship->levlfailed));
    EXPECT_TRUE(active(gunship->touchablecontrol));
    expectFlightControlsHidden();
    EXPECT_EQ(engine::Log::count("panel activete"), 1);
    EXPECT_FLOAT_EQ(barShare(), 0.025f);
    EXPECT_EQ(gui->currentState, game::AllGUI::GameState::PreState) << "back leaves the offer be";
}

// 30 - 20 leaves 10, which is low enough for the offer but still above zero, so the failure panel
// stays away.
TEST_F(GunshipContinueTest, RocketAtHealth30BringsTheOfferWithoutTheFailurePanel) {
    GlobalGameState::myhealth = 30;
    hitBy("bullet_rocket enemy(Clone)");
    EXPECT_EQ(GlobalGameState::myhealth, 10);
    EXPECT_TRUE(active(gunship->SaveMe));
    EXPECT_FALSE(active(gunship->levlfailed));
    EXPECT_EQ(healthText->text, "0 %");
}

// 15 - 20 gives -5. The health keeps its negative value, but the bar stops at 0.
TEST_F(GunshipContinueTest, HealthAtZeroShowsOfferAndFailureWithAnEmptyBar) {
    GlobalGameState::myhealth = 15;
    hitBy("bullet_rocket enemy(Clone)");
    EXPECT_EQ(GlobalGameState::myhealth, -5);
    EXPECT_TRUE(active(gunship->SaveMe));
    EXPECT_TRUE(active(gunship->levlfailed));
    EXPECT_EQ(healthText->text, "0 %");
    expectFlightControlsHidden();
    EXPECT_EQ(barShare(), 0);
}

// Continuing sets the health to 500 whatever was left. The next bullet leaves 485, which the text
// shows as 48% without the half, while the bar and the slider keep the exact value.
TEST_F(GunshipContinueTest, ContinueGivesHalfHealthAndTheNextBulletShows48Percent) {
    hitBy("bullet_enemy(Clone)", 65);
    gunship->SaveMeNow();
    EXPECT_EQ(GlobalGameState::myhealth, 500);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(active(gunship->SaveMe));
    EXPECT_TRUE(active(gunship->heli_sound));
    EXPECT_TRUE(engine::Log::contains("500"));
    // Displays keep their last values until the next collision.
    EXPECT_EQ(healthText->text, "0 %");
    hitBy("bullet_enemy(Clone)");
    EXPECT_EQ(healthText->text, "48%");
    EXPECT_FLOAT_EQ(barShare(), 0.485f);
    EXPECT_EQ(slider->value, 485);
}

TEST_F(GunshipContinueTest, ContinueBringsBackEveryControlTheOfferHid) {
    hitBy("bullet_enemy(Clone)", 65);
    gunship->SaveMeNow();
    for (const auto& control : {gunship->pausebutton, gunship->touchcontrrrl, gunship->subcontrolss,
                                gunship->guibuttons, gunship->healthbar})
        EXPECT_TRUE(active(control)) << control->name();
    EXPECT_FALSE(active(gunship->levlfailed));
    EXPECT_EQ(gui->currentState, game::AllGUI::GameState::InGame);
}

TEST_F(GunshipContinueTest, ContinueAfterAKillingHitTakesTheFailedPanelAway) {
    GlobalGameState::myhealth = 15;
    hitBy("bullet_rocket enemy(Clone)");
    // The panel must really be up first, or its absence after the continue would prove nothing.
    ASSERT_TRUE(active(gunship->levlfailed));
    gunship->SaveMeNow();
    EXPECT_FALSE(active(gunship->levlfailed));
    EXPECT_FALSE(active(gunship->SaveMe));
    EXPECT_EQ(GlobalGameState::myhealth, 500);
}

// From 500, 32 bullets take 480 and leave 20. The bullet before left 35 without an offer, so the
// log line appears once for each of the two offers.
TEST_F(GunshipContinueTest, OfferComesBackAfterAContinue) {
    hitBy("bullet_enemy(Clone)", 65);
    gunship->SaveMeNow();
    hitBy("bullet_enemy(Clone)", 32);
    EXPECT_EQ(GlobalGameState::myhealth, 20);
    EXPECT_TRUE(active(gunship->SaveMe));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(engine::Log::count("panel activete"), 2);
}

// Asking for the video does not give the continue. That comes only when the service reports the
// video as shown, so until then the game stays frozen at 25 health with the offer up.
TEST_F(GunshipContinueTest, WatchingAsksForTheRewardedVideoAndChangesNothingElse) {
    hitBy("bullet_enemy(Clone)", 65);
    gunship->SavePlayer();
    EXPECT_EQ(engine::Log::count(rewardedShown), 1);
    EXPECT_EQ(GlobalGameState::myhealth, 25);
    EXPECT_TRUE(active(gunship->SaveMe));
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

// The game stays frozen after the offer is declined; only the panels, the front end's state and
// the ad request change.
TEST_F(GunshipContinueTest, SkippingShowsTheFailurePanelAndAsksForAnInterstitial) {
    hitBy("bullet_enemy(Clone)", 65);
    gunship->SkipNow();
    EXPECT_FALSE(active(gunship->SaveMe));
    EXPECT_TRUE(active(gunship->levlfailed));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(gui->currentState, game::AllGUI::GameState::Fail) << "back leads to the menu";
    EXPECT_EQ(engine::Log::count(interstitialShown), 1);
}

// All three counts have to be zero. A single guided missile left keeps the failure away for three
// steps, and the first step without it brings the request.
TEST_F(GunshipContinueTest, SpentAmmunitionRequestsTheFailureOnce) {
    GlobalGameState::c_bulletCount = 0;
    GlobalGameState::c_missileCount = 0;
    GlobalGameState::c_guideMissileCount = 1;
    steps(3);
    EXPECT_EQ(gui->currentState, game::AllGUI::GameState::MainMenu);
    GlobalGameState::c_guideMissileCount = 0;
    steps(1);
    EXPECT_EQ(gui->currentState, game::AllGUI::GameState::PreState);
    EXPECT_EQ(engine::Log::count(interstitialShown), 1);
    // The state is moved away from PreState by hand, so a second request would show as a change
    // during the 30 steps.
    gui->currentState = game::AllGUI::GameState::InGame;
    steps(30);
    EXPECT_EQ(gui->currentState, game::AllGUI::GameState::InGame);
    EXPECT_EQ(engine::Log::count(interstitialShown), 1);
}

// A request that finds the front end's object inactive is kept and not lost: no ad appears, and
// the state changes once the object is back.
TEST_F(GunshipContinueTest, WithoutTheFrontEndTheFailureRequestWaits) {
    gui->gameObject().SetActive(false);
    GlobalGameState::c_bulletCount = 0;
    GlobalGameState::c_missileCount = 0;
    GlobalGameState::c_guideMissileCount = 0;
    steps(3);
    EXPECT_EQ(engine::Log::count(interstitialShown), 0);
    gui->gameObject().SetActive(true);
    // The component is switched off again as in the fixture. That does not block the request,
    // which depends on the object being active.
    gui->setEnabled(false);
    steps(2);
    EXPECT_EQ(gui->currentState, game::AllGUI::GameState::PreState);
}

// 66 bullets leave 1000 - 990 = 10, so the offer is up when the video is requested.
TEST_F(GunshipContinueTest, RewardedVideoReportedShownGrantsTheContinue) {
    hitBy("bullet_enemy(Clone)", 66);
    gunship->SavePlayer();
    // The cast to a reference throws if another kind of service is installed, so it relies on the
    // scripted one chosen in the fixture.
    auto& service = dynamic_cast<engine::ScriptedAdService&>(engine::AdService::current());
    std::string error;
    ASSERT_TRUE(service.postScripted("rewarded_shown", {"*"}, error)) << error;
    // The posted event takes effect in the next frame, which works even though the offer has
    // stopped game time.
    frames(1);
    EXPECT_EQ(GlobalGameState::myhealth, 500);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(active(gunship->SaveMe));
    EXPECT_TRUE(active(gunship->heli_sound));
}

}  // namespace
