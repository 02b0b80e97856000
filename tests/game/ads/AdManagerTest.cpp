/*
 * Checks AdManager against a scripted ad service that records the calls it receives and plays back
 * posted events. A test usually builds the manager with manager(), which runs one frame so that
 * its start hook has made the first recorded call, "initialize". Events then go in through
 * deliver(), time passes through playSeconds() or frames(), and the outcome is read from the call
 * list, the log, the settings and the static game state. Because the call list keeps growing, a
 * test either remembers its size beforehand, reads from a known index or compares totals. Index 0
 * is the initialisation, so callsFrom(1) means everything after start-up.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/ads/ScriptedAdService.h"
#include "engine/ads/registerAds.h"
#include "engine/gui/registerGui.h"
#include "game/ads/OrvikNativeBannerEnableDisable.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/FrontendTest.h"

using engine::AdEvent;
using engine::AdEventType;
using engine::GameObject;
using engine::Settings;
using engine::Time;
using game::AdManager;

namespace {

/// An ad-service event of a kind for a unit, with an error text or a height where it has one.
AdEvent adEvent(AdEventType type, std::string unit, std::string error = "", float height = 0) {
    AdEvent event;
    event.type = type;
    event.unit = std::move(unit);
    event.error = std::move(error);
    event.height = height;
    return event;
}

// Shared set-up and probes for the manager tests. The helpers read the service's recorded calls
// afresh each time, so a result reflects the moment it was asked for.
class AdManagerTest : public testsupport::FrontendTest {
  protected:
    AdManagerTest() {
        engine::installGui(engine);
        // The scripted kind has to be installed here, because service() looks up that type and
        // dereferences the result without a check.
        engine::installAds(engine, engine::AdServiceKind::Scripted);
        enterScene("main menu");
    }

    /// An ad manager object with its two children (child 1: the ad-break overlay), started.
    AdManager& manager(const std::function<void(AdManager&)>& setUp = {}) {
        GameObject* object = make("Ads");
        // Creation order matters: this child takes index 0, so that the ad-break overlay made next
        // becomes child 1.
        make("Native View", object);
        make("Ad Break", object)->SetActive(false);
        // As scene data, the set-up is in place before the manager wakes.
        object->SetActive(false);
        AdManager* ads = object->AddComponent<AdManager>();
        // An empty function is the default argument and is skipped, which leaves the manager with
        // its built-in values.
        if (setUp)
            setUp(*ads);
        object->SetActive(true);
        // One frame lets the start hook run, so callers get a manager whose unit lists are filled
        // and whose "initialize" call is already recorded.
        frames(1);
        return *ads;
    }
    engine::ScriptedAdService& service() { return *engine.system<engine::ScriptedAdService>(); }
    /// Delivers an event at the next frame start and runs that frame.
    void deliver(AdEvent event) {
        service().post(std::move(event));
        frames(1);
    }
    /// Names of the calls made from index from on.
    std::vector<std::string> callsFrom(std::size_t from) {
        // An index equal to the list size gives an empty result, so a test can take the size
        // before an action and compare only what the action added.
        std::vector<std::string> names;
        const auto& calls = service().calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            names.push_back(calls[i].member("call")->asString());
        return names;
    }
    // Counts over the whole list from the first call on. A test that repeats an action must
    // therefore expect running totals, or subtract an earlier count.
    int count(const std::string& call) {
        const auto names = callsFrom(0);
        return static_cast<int>(std::count(names.begin(), names.end(), call));
    }
    // Needs at least one recorded call, since back() on an empty list is undefined. Tests that
    // depend on this assert the call list first or have just triggered a call.
    const engine::Value& lastCall() { return service().calls().back(); }
    // The search has to include inactive objects, because the overlay is inactive outside an ad
    // break and would otherwise not be found.
    bool overlayShown() { return engine.world().findIncludingInactive("Ad Break")->activeSelf(); }
    /// Runs frames of game time at time scale 1.
    void playSeconds(float seconds) {
        // The time scale stays at 1 afterwards, so a test that froze the game must set it to 0
        // again if it wants it frozen.
        Time::setTimeScale(1);
        gameSeconds(seconds);
    }
    /// Marks an interstitial loaded through the service.
    void loadInterstitial(AdManager& ads) {
        // Uses the first unit of the working list, which start-up has filled, so the event names a
        // unit the manager knows.
        deliver(adEvent(AdEventType::InterstitialLoaded, ads._interstitialAdUnits[0]));
    }
};

// The manager here is a plain local object that no engine hook has woken, so the lists still hold
// their built-in values.
TEST_F(AdManagerTest, UnitIdentifiersAreThirtyTwoLowercaseHexCharacters) {
    AdManager ads;
    const std::regex unit("[0-9a-f]{32}");
    for (const auto* list :
         {&ads._bannerAdUnitsIOS, &ads._nativeAdUnitsIOS, &ads._interstitialAdUnitsIOS,
          &ads._rewardedVideoAdUnitsIOS, &ads._bannerAdUnitsAndroid, &ads._nativeAdUnitsAndroid,
          &ads._interstitialAdUnitsAndroid, &ads._rewardedVideoAdUnitsAndroid}) {
        // The size is asserted before front() is used, which would be undefined on an empty list.
        // regex_match must cover the whole text, so 31 or 33 characters fail as well.
        ASSERT_EQ(list->size(), 1u);
        EXPECT_TRUE(std::regex_match(list->front(), unit)) << list->front();
    }
    // Before start-up the working banner list holds one blank placeholder, and slot 0 is later
    // overwritten with the platform's unit.
    EXPECT_EQ(ads._bannerAdUnits, AdManager::UnitList{" "});
}

TEST_F(AdManagerTest, StartTakesTheAndroidUnitsAndInitialisesWithTheBannerUnit) {
    AdManager& ads = manager();
    EXPECT_EQ(ads._bannerAdUnits[0], ads._bannerAdUnitsAndroid[0]);
    EXPECT_EQ(ads._nativeAdUnits[0], ads._nativeAdUnitsAndroid[0]);
    EXPECT_EQ(ads._interstitialAdUnits[0], ads._interstitialAdUnitsAndroid[0]);
    EXPECT_EQ(ads._rewardedVideoAdUnits[0], ads._rewardedVideoAdUnitsAndroid[0]);
    // Being an assertion that stops the test, this also guarantees that lastCall() below has
    // something to return.
    ASSERT_EQ(callsFrom(0), std::vector<std::string>{"initialize"});
    EXPECT_EQ(lastCall().member("unit")->asString(), ads._bannerAdUnitsAndroid[0]);
    EXPECT_EQ(AdManager::_Instance.get(), &ads);
    // Persistence is what lets the manager outlive a scene load, which the second-manager test
    // depends on.
    EXPECT_TRUE(ads.gameObject().persistent());
}

TEST_F(AdManagerTest, ANativePanelWakingWithTheManagerShowsTheNativeUnitAtItsPlace) {
    // Scene order: the manager, then a panel whose enable hook shows the native ad, both woken
    // in one go before any start hook runs.
    GameObject* scene = make("Scene");
    // Holding the parent inactive while the tree is built delays the wake hooks until
    // SetActive(true), which then wakes the manager before the panel, in creation order.
    scene->SetActive(false);
    GameObject* object = make("Ads", scene);
    make("Native View", object);
    make("Ad Break", object)->SetActive(false);
    AdManager* ads = object->AddComponent<AdManager>();
    ads->orvikNativePosition = game::NativePosition::TopRight;
    ads->orvikNativeSize = game::NativeSize::Width300Height50;
    make("Panel", scene)->AddComponent<game::OrvikNativeBannerEnableDisable>();
    scene->SetActive(true);
    // No frame has run yet, so "initialize" is absent. The native unit must already be in place at
    // this point, which means that choosing the platform's units cannot wait for the start hook.
    ASSERT_EQ(callsFrom(0), (std::vector<std::string>{"showBanner", "requestBanner"}));
    for (const auto& call : service().calls())
        EXPECT_EQ(call.member("unit")->asString(), ads->_nativeAdUnitsAndroid[0]);
    // The enum values reach the service as plain numbers: TopRight arrives as 2 and
    // Width300Height50 as 0.
    EXPECT_EQ(lastCall().member("position")->asInt(), 2);
    EXPECT_EQ(lastCall().member("maxSize")->asInt(), 0);
}

// Start-up replaces slot 0 of the banner list with the Android unit, here an empty text, and keeps
// the other slots. The list becomes "", the hex unit and " ", so just the middle one is requested.
// The interstitial list ends up with a single blank and is reported like an empty one.
TEST_F(AdManagerTest, BlankUnitsAreSkipped) {
    AdManager& ads = manager([](AdManager& a) {
        a._interstitialAdUnitsAndroid = {" "};
        a._bannerAdUnitsAndroid = {""};
        a._bannerAdUnits = {"placeholder", "0123456789abcdef0123456789abcdef", " "};
    });
    const std::size_t before = service().calls().size();
    ads.RequestInterstitial();
    EXPECT_TRUE(engine::Log::contains("No Interstitial AdUnits available"));
    ads.RequestBanner();
    ASSERT_EQ(callsFrom(before), std::vector<std::string>{"requestBanner"});
    EXPECT_EQ(lastCall().member("unit")->asString(), "0123456789abcdef0123456789abcdef");
}

// The Initialized event triggers four preparation calls at once and the first requests after three
// seconds of game time. With "initialize" that makes five calls, hence the 5 used as the size and
// as the start index below.
TEST_F(AdManagerTest, InitialisedServicePreparesUnitsAndRequestsThreeSecondsLater) {
    AdManager& ads = manager([](AdManager& a) {
        a.AutoLoadBannerOnStart = true;
        a.orvikBannerPosition = game::BannerPosition::BottomCenter;
        a.orvikBannerSize = game::BannerSize::Width320Height50;
    });
    deliver(adEvent(AdEventType::Initialized, ads._bannerAdUnits[0]));
    EXPECT_EQ(Settings::GetInt("OrvikInitialized"), 1);
    EXPECT_EQ(callsFrom(1),
              (std::vector<std::string>{"prepareBannerUnits", "prepareBannerUnits",
                                        "prepareInterstitialUnits", "prepareRewardedUnits"}));
    // With the time scale at 0 the 600 frames add no game time. A delay counted in real time would
    // have run out here, as they last about ten seconds.
    Time::setTimeScale(0);
    frames(600);  // frozen game time: nothing is due
    EXPECT_EQ(service().calls().size(), 5u);
    // The two steps bracket the delay: 2.9 s is still short of three seconds, and 2.9 + 0.2 = 3.1
    // s is past it.
    playSeconds(2.9f);
    EXPECT_EQ(service().calls().size(), 5u);
    playSeconds(0.2f);
    const auto requests = callsFrom(5);
    // Native requests are recorded as "requestBanner" too, so a count of one also shows that no
    // native ad was requested on its own.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "requestBanner"), 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "requestInterstitial"), 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "requestRewardedVideo"), 1);
    // The three requests are searched by name because their order is not part of what is checked.
    // BottomCenter is recorded as position 5 and Width320Height50 as size 2.
    for (const auto& call : service().calls()) {
        if (call.member("call")->asString() == "requestBanner") {
            EXPECT_EQ(call.member("position")->asInt(), 5);
            EXPECT_EQ(call.member("maxSize")->asInt(), 2);
            EXPECT_EQ(call.member("unit")->asString(), ads._bannerAdUnits[0]);
        }
    }
    EXPECT_TRUE(engine::Log::contains("requesting banner with AdUnit: " + ads._bannerAdUnits[0]));
}

TEST_F(AdManagerTest, RewardedRequestCarriesTheFixedTargeting) {
    AdManager& ads = manager();
    ads.RequestRewarded();
    const engine::Value& call = lastCall();
    EXPECT_EQ(call.member("call")->asString(), "requestRewardedVideo");
    EXPECT_EQ(call.member("keywords")->asString(), "rewarded, video, orvik");
    // The member must be present and hold null, since the pointer from member() is dereferenced.
    // Leaving the member out of the recorded call would break the test.
    EXPECT_TRUE(call.member("mediationSettings")->isNull());
    EXPECT_TRUE(call.member("userDataKeywords")->isNull());
    EXPECT_EQ(call.member("customerId")->asString(), "customer101");
    EXPECT_TRUE(engine::Log::contains("requesting rewarded video with AdUnit: " +
                                      ads._rewardedVideoAdUnits[0]));
}

// The log text appears even though nothing is loaded, so it tells that a show was attempted and
// not that one happened. The ten frames give an ad break time to appear if one had been started by
// mistake.
TEST_F(AdManagerTest, ShowInterstitialWithNoneLoadedShowsNothing) {
    AdManager& ads = manager();
    const std::size_t before = service().calls().size();
    ads.ShowInterstitial();
    frames(10);
    EXPECT_TRUE(
        engine::Log::contains("showing interstitial with AdUnit: " + ads._interstitialAdUnits[0]));
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(ads.adBreakRunning());
    EXPECT_EQ(service().calls().size(), before);
}

TEST_F(AdManagerTest, ZeroAdBreakShowsTheInterstitialAtTheNextFrame) {
    AdManager& ads = manager();
    loadInterstitial(ads);
    // Taken after the load event, so that the comparison below covers just what the show causes.
    const std::size_t before = service().calls().size();
    ads.ShowInterstitial();
    EXPECT_TRUE(overlayShown());
    // The loaded flag drops as soon as the break begins, before the service is asked to show
    // anything. A second call during the break thus finds nothing loaded.
    EXPECT_FALSE(ads.intestetialloaded);
    frames(1);
    EXPECT_FALSE(overlayShown());
    // The replacement is requested right after the show, without waiting for an event from the
    // service.
    EXPECT_EQ(callsFrom(before),
              (std::vector<std::string>{"showInterstitial", "requestInterstitial"}));
}

// A break must run out even when the game is paused, so it is timed independently of the time
// scale. At 60 frames a second 110 frames are 1.83 s, short of the 2 s delay, and 121 frames are
// 2.02 s, just past it.
TEST_F(AdManagerTest, AdBreakCountsRealTimeWhilePaused) {
    AdManager& ads = manager([](AdManager& a) { a.IntestetailAdbreakDelay = 2; });
    loadInterstitial(ads);
    Time::setTimeScale(0);
    ads.ShowInterstitial();
    frames(110);  // 1.83 s
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(count("showInterstitial"), 0);
    frames(11);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(count("showInterstitial"), 1);
    // A replacement has been requested by now, but no loaded event was posted for it, so this call
    // must not open another break.
    ads.ShowInterstitial();  // the loaded one was used up
    EXPECT_FALSE(overlayShown());
}

// Loading first makes the flag's fall visible when the failure arrives. The retry is then
// bracketed by 9.9 s without a request and 10.1 s with one.
TEST_F(AdManagerTest, FailedInterstitialIsRetriedAfterTenSeconds) {
    AdManager& ads = manager();
    loadInterstitial(ads);
    deliver(adEvent(AdEventType::InterstitialFailed, ads._interstitialAdUnits[0]));
    EXPECT_FALSE(ads.intestetialloaded);
    playSeconds(9.9f);
    EXPECT_EQ(count("requestInterstitial"), 0);
    playSeconds(0.2f);
    EXPECT_EQ(count("requestInterstitial"), 1);
}

// A native ad can finish loading after its panel has gone, so the manager hides it on arrival
// unless it is wanted. Hiding is recorded as "showBanner" with show set to false, which is why
// shows and hides share one count here.
TEST_F(AdManagerTest, NativeAdLoadingWhileNoneIsWantedIsHidden) {
    AdManager& ads = manager();
    const std::string native = ads._nativeAdUnits[0];
    deliver(adEvent(AdEventType::AdLoaded, native, "", 50));
    frames(1);
    ASSERT_EQ(count("showBanner"), 1);
    EXPECT_FALSE(lastCall().member("show")->asBool());
    EXPECT_TRUE(engine::Log::contains("hiding banner with AdUnit: " + native));

    ads.ShowNative();
    EXPECT_TRUE(ads.nativeWanted());
    deliver(adEvent(AdEventType::AdLoaded, native, "", 50));
    frames(1);
    // The second call comes from ShowNative() itself. The loaded event that follows adds none,
    // because the ad is wanted.
    EXPECT_EQ(count("showBanner"), 2) << "a wanted native ad stays visible";

    deliver(adEvent(AdEventType::AdLoaded, ads._bannerAdUnits[0], "", 50));
    ads.HideNative();
    deliver(adEvent(AdEventType::AdLoaded, ads._bannerAdUnits[0], "", 50));
    frames(1);
    // The third call is the one from HideNative(). Neither banner event adds a call, whether the
    // native ad is wanted or not.
    EXPECT_EQ(count("showBanner"), 3) << "banners are left as they are";
}

// Start-up fills slot 0 with the Android unit, so the banner list holds two usable units. A
// failure of the second is ignored, while a failure of the first requests the whole list again.
TEST_F(AdManagerTest, OnlyTheFirstBannerOrNativeUnitIsRetried) {
    AdManager& ads = manager([](AdManager& a) {
        a._bannerAdUnits = {" ", "0123456789abcdef0123456789abcdef"};
    });
    deliver(adEvent(AdEventType::AdFailed, ads._bannerAdUnits[1], "no fill"));
    // Longer than the 20 s retry delay, so a retry that had been scheduled would have shown up by
    // now.
    playSeconds(25);
    EXPECT_EQ(count("requestBanner"), 0);
    deliver(adEvent(AdEventType::AdFailed, ads._bannerAdUnits[0], "no fill"));
    deliver(adEvent(AdEventType::AdFailed, ads._nativeAdUnits[0], "no fill"));
    // The delays start a frame apart, because each delivery runs one frame. Both are still short
    // of 20 s after 19.8 s and past it after 20.1 s.
    playSeconds(19.8f);
    EXPECT_EQ(count("requestBanner"), 0);
    playSeconds(0.3f);
    EXPECT_EQ(count("requestBanner"), 3) << "two banner units and the native unit";
    EXPECT_TRUE(engine::Log::contains("requesting native with AdUnit: " + ads._nativeAdUnits[0]));
}

TEST_F(AdManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsWorking) {
    AdManager& first = manager();
    // The builder runs during the scene load and creates its manager on an active object, while
    // the first one is carried over from the old scene.
    scenes.builders["Sea"] = [this] {
        GameObject* object = make("Ads");
        make("Native View", object);
        make("Ad Break", object);
        object->AddComponent<AdManager>();
    };
    engine::SceneManager::LoadScene("Sea");
    frames(2);
    EXPECT_EQ(engine.activeSceneName(), "Sea");
    EXPECT_EQ(AdManager::_Instance.get(), &first);
    int managers = 0;
    // Destroyed objects can still be in the world's list, so they are left out of the count.
    for (const auto& object : engine.world().objects())
        managers += !object->destroyed() && object->GetComponent<AdManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(count("initialize"), 1);
    // An event still has to reach the surviving manager, which shows that removing the second did
    // not disturb the first one's link to the service.
    loadInterstitial(first);
    EXPECT_TRUE(first.intestetialloaded);
}

// Follows the whole continue: the offer is up, the video is shown, and the shown event restores
// the player. The gunship and the front end are registered by hand in their static pointers, where
// the grant looks for them.
TEST_F(AdManagerTest, RewardedVideoShownGrantsTheContinue) {
    GameObject* player = make("Player");
    auto* gunship = player->AddComponent<game::PlayerControl>();
    gunship->SaveMe = make("SaveMe");
    gunship->heli_sound = make("heli_sound");
    // The controls the offer hid come back with the continue, and the front end plays on.
    for (auto* control : {&gunship->pausebutton, &gunship->touchcontrrrl, &gunship->subcontrolss,
                          &gunship->guibuttons, &gunship->healthbar, &gunship->levlfailed})
        *control = make("control");
    auto* front = make("UI Root")->AddComponent<game::AllGUI>();
    front->setEnabled(false);
    game::AllGUI::instance = front;
    game::PlayerControl::_Instance = gunship;
    AdManager& ads = manager();
    game::GlobalGameState::myhealth = 20;
    // The offer freezes the game. Starting from 0 makes it visible that the shown event, and not
    // the request to show, sets time going again.
    Time::setTimeScale(0);
    ads.showRewardedVideo();
    EXPECT_TRUE(engine::Log::contains("showing rewarded video with AdUnit: " +
                                      ads._rewardedVideoAdUnits[0]));
    EXPECT_EQ(callsFrom(1),
              (std::vector<std::string>{"showRewardedVideo", "requestRewardedVideo"}));
    deliver(adEvent(AdEventType::RewardedShown, ads._rewardedVideoAdUnits[0]));
    EXPECT_EQ(Settings::GetInt("reward"), 1);
    EXPECT_EQ(game::GlobalGameState::myhealth, 500);
    EXPECT_FALSE(gunship->SaveMe->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(front->currentState, game::AllGUI::GameState::InGame);
    EXPECT_EQ(count("requestRewardedVideo"), 2);
    // Any value other than 500 would do: if the reward event restored health a second time, 480
    // would turn back into 500.
    game::GlobalGameState::myhealth = 480;
    AdEvent reward = adEvent(AdEventType::RewardedReward, ads._rewardedVideoAdUnits[0]);
    reward.label = "coins";
    reward.amount = 1;
    deliver(reward);
    EXPECT_EQ(game::GlobalGameState::myhealth, 480) << "the reward does not restore again";
    // The three requests come from the show call, the shown event and the reward event.
    EXPECT_EQ(count("requestRewardedVideo"), 3);
}

TEST_F(AdManagerTest, RewardedVideoShownWithoutAnOfferGrantsNothing) {
    AdManager& ads = manager();
    // Differs from the 500 that a continue sets, so an unwanted grant would be noticed.
    game::GlobalGameState::myhealth = 700;
    Time::setTimeScale(0);
    // First with no gunship at all (the main menu), then with one whose offer is not up.
    deliver(adEvent(AdEventType::RewardedShown, ads._rewardedVideoAdUnits[0]));
    auto* gunship = make("Player")->AddComponent<game::PlayerControl>();
    gunship->SaveMe = make("SaveMe");
    gunship->SaveMe->SetActive(false);
    game::PlayerControl::_Instance = gunship;
    deliver(adEvent(AdEventType::RewardedShown, ads._rewardedVideoAdUnits[0]));
    EXPECT_EQ(game::GlobalGameState::myhealth, 700);
    EXPECT_EQ(Time::timeScale(), 0);
    // A missing object that was used anyway would leave a "Reference" entry in the log, so this
    // covers the case with no gunship.
    EXPECT_FALSE(engine::Log::contains("Reference"));
    EXPECT_EQ(Settings::GetInt("reward"), 1) << "the video was shown all the same";
    EXPECT_EQ(count("requestRewardedVideo"), 2);
}

// A failed playback records 2 instead of 1 and leaves the game frozen with the offer open, so the
// player can still choose. The new request follows after 20 s of game time: none at 19.9 s, one at
// 20.1 s.
TEST_F(AdManagerTest, FailedPlaybackWritesTwoAndLeavesTheOfferUp) {
    auto* gunship = make("Player")->AddComponent<game::PlayerControl>();
    gunship->SaveMe = make("SaveMe");
    game::PlayerControl::_Instance = gunship;
    AdManager& ads = manager();
    game::GlobalGameState::myhealth = 20;
    Time::setTimeScale(0);
    deliver(adEvent(AdEventType::RewardedPlayFailed, ads._rewardedVideoAdUnits[0], "expired"));
    EXPECT_EQ(Settings::GetInt("reward"), 2);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(gunship->SaveMe->activeSelf());
    EXPECT_EQ(game::GlobalGameState::myhealth, 20);
    playSeconds(19.9f);
    EXPECT_EQ(count("requestRewardedVideo"), 0);
    playSeconds(0.2f);
    EXPECT_EQ(count("requestRewardedVideo"), 1);
}

// The loaded event is posted both while disabled and after enabling again, so the first check
// cannot pass merely because the event was malformed.
TEST_F(AdManagerTest, DisabledManagerHearsOnlyTheInitialisedEvent) {
    AdManager& ads = manager();
    ads.setEnabled(false);
    loadInterstitial(ads);
    EXPECT_FALSE(ads.intestetialloaded);
    deliver(adEvent(AdEventType::Initialized, ads._bannerAdUnits[0]));
    EXPECT_EQ(Settings::GetInt("OrvikInitialized"), 1);
    ads.setEnabled(true);
    loadInterstitial(ads);
    EXPECT_TRUE(ads.intestetialloaded);
}

TEST_F(AdManagerTest, EmptyUnitListsOnlyLog) {
    AdManager& ads = manager();
    // Cleared after start-up, because start-up writes into slot 0 of these lists.
    ads._bannerAdUnits.clear();
    ads._nativeAdUnits.clear();
    ads._interstitialAdUnits.clear();
    ads._rewardedVideoAdUnits.clear();
    const std::size_t before = service().calls().size();
    struct Case {
        void (AdManager::*operation)();
        const char* text;
    };
    const Case cases[] = {
        Case{&AdManager::RequestBanner, "No banner AdUnits available"},
        Case{&AdManager::ShowBanner, "No banner AdUnits available"},
        Case{&AdManager::HideBanner, "No banner AdUnits available"},
        Case{&AdManager::DestroyBanner, "No banner AdUnits available"},
        Case{&AdManager::RequestNative, "No native AdUnits available"},
        Case{&AdManager::ShowNative, "No banner AdUnits available"},
        Case{&AdManager::HideNative, "No banner AdUnits available"},
        Case{&AdManager::DestroyNative, "No banner AdUnits available"},
        Case{&AdManager::RequestInterstitial, "No Interstitial AdUnits available"},
        Case{&AdManager::ShowInterstitial, "No Interstitial AdUnits available"}};
    for (const Case& c : cases) {
        // Several operations share a text, so without clearing the log an earlier case could
        // satisfy a later one.
        engine::Log::clear();
        (ads.*c.operation)();
        EXPECT_TRUE(engine::Log::contains(c.text)) << c.text;
    }
    ads.RequestRewarded();
    ads.showRewardedVideo();
    // The two rewarded operations have no text in the table. They are covered here, where none of
    // the twelve operations may have reached the service.
    EXPECT_EQ(service().calls().size(), before);
    EXPECT_FALSE(ads.nativeWanted());
}

// Loading the dialog depends on the GDPR answer being yes, and showing it also needs a status
// other than Consented. An unanswered question, std::nullopt, counts like a no for both.
TEST_F(AdManagerTest, ConsentFollowsTheGdprAnswerAndTheStatus) {
    AdManager& ads = manager();
    struct Case {
        std::optional<bool> gdpr;
        engine::ConsentStatus status;
        bool loads, shows;
    };
    using S = engine::ConsentStatus;
    for (const Case c :
         {Case{true, S::Unknown, true, true}, Case{true, S::Denied, true, true},
          Case{true, S::Consented, true, false}, Case{false, S::Unknown, false, false},
          Case{std::nullopt, S::Denied, false, false}}) {
        service().setGdprApplicable(c.gdpr);
        service().setConsentStatus(c.status);
        // The recorded calls add up across the cases, so each case compares the growth since its
        // own start.
        const int loads = count("loadConsentDialog");
        const int shows = count("showConsentDialog");
        ads.LoadConsent();
        ads.ShowConsent();
        EXPECT_EQ(count("loadConsentDialog") - loads, c.loads ? 1 : 0);
        EXPECT_EQ(count("showConsentDialog") - shows, c.shows ? 1 : 0);
    }
    ads.GrantConsent();
    ads.RevokeConsent();
    EXPECT_EQ(callsFrom(service().calls().size() - 2),
              (std::vector<std::string>{"grantConsent", "revokeConsent"}));
}

// Past the three-second delay the requests have logged their texts too. The check relies on
// start-up having replaced the blank banner placeholder: a single space would be found in nearly
// every log line and make the test fail.
TEST_F(AdManagerTest, UnitIdentifiersAreLoggedOnlyInTheOperationTexts) {
    AdManager& ads = manager();
    deliver(adEvent(AdEventType::Initialized, ads._bannerAdUnits[0]));
    playSeconds(3.1f);
    for (const auto& entry : engine::Log::entries()) {
        for (const auto* list : {&ads._bannerAdUnits, &ads._interstitialAdUnits,
                                 &ads._rewardedVideoAdUnits, &ads._nativeAdUnits}) {
            if (entry.text.find(list->front()) != std::string::npos) {
                EXPECT_NE(entry.text.find("with AdUnit: "), std::string::npos) << entry.text;
            }
        }
    }
}

}  // namespace
