/*
 * Checks an ad service that imitates loading delays, full-screen ads and banners without a
 * network. Frames of 0.1 s are run to just before and just after each expected moment, while the
 * tests look at the delivered events, the suspend state and the GUI's draw commands. Game time
 * stands still throughout, so whatever still advances must be using real time. A full-screen ad
 * has to be requested and given time to load before it is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/SimulatedAdService.h"
#include "engine/ads/registerAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/registerGui.h"

using namespace engine;

namespace {

/// Counts the game's frame updates.
class FrameCounter : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

class SimulatedAdServiceTest : public ::testing::Test {
  protected:
    SimulatedAdServiceTest() {
        Log::setPrinting(false);
        installGui(engine);
        installAds(engine);
        ads = engine.system<SimulatedAdService>();
        for (int t = 0; t <= static_cast<int>(AdEventType::RewardedClosed); ++t) {
            ads->subscribe(static_cast<AdEventType>(t), [this](const AdEvent& e) {
                seen.push_back(std::string(adEventName(e.type)) + " " + e.unit);
                // Filled in step with seen, so the same index gives an event and the real time of
                // its delivery.
                seenAt.push_back(engine.clock().realTime);
            });
        }
        counter = engine.world().create("Game")->AddComponent<FrameCounter>();
        Time::setTimeScale(0);  // every timing runs in real time
    }
    ~SimulatedAdServiceTest() override { Log::setPrinting(true); }
    /// Runs frames of 0.1 s of real time for a while.
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest frame count, so 1.1 s gives 11 frames and 3.9 s gives
        // 39 even if the product lands slightly below the whole number.
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i)
            engine.frame(0.1f);
    }
    bool drew(const std::string& part) const {
        for (const DrawCommand& c : engine.system<GuiSystem>()->commands()) {
            if (c.text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    Engine engine;
    SimulatedAdService* ads;
    FrameCounter* counter;
    std::vector<std::string> seen;
    std::vector<double> seenAt;
};

TEST_F(SimulatedAdServiceTest, InitialisesAfterHalfASecondAndLoadsAfterOne) {
    ads->initialize("b1");
    seconds(0.4);
    EXPECT_TRUE(seen.empty());
    seconds(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"initialized b1"}));
    EXPECT_EQ(ads->isGdprApplicable(), std::optional<bool>(false));
    ads->requestInterstitial("i1", "", "");
    ads->requestBanner("b1", 5, 2, "", "");
    // 0.9 s is still too early and 1.1 s is past the one-second load time; the margins keep summed
    // 0.1 s steps from deciding the result.
    seconds(0.9);
    EXPECT_EQ(seen.size(), 1u);
    seconds(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"initialized b1", "interstitial_loaded i1",
                                              "ad_loaded b1"}));
}

TEST_F(SimulatedAdServiceTest, InterstitialSuspendsTheGameForFiveSecondsWithACountdown) {
    ads->requestInterstitial("i1", "", "");
    seconds(1.1);
    // Both counters are read after loading and before the show, so any change during the ad means
    // that the game ran on.
    int updates = counter->updates;
    long long frame = engine.clock().frameCount;
    ads->showInterstitial("i1");
    EXPECT_TRUE(ads->suspendsGame());
    seconds(1);
    EXPECT_TRUE(drew("Interstitial ad i1 - closes in 4"));
    // 1 + 3.9 = 4.9 s keeps the ad up; the 0.2 s below brings it to 5.1 s, past its end.
    seconds(3.9);
    EXPECT_TRUE(ads->suspendsGame());
    EXPECT_EQ(counter->updates, updates);
    EXPECT_EQ(engine.clock().frameCount, frame);
    seconds(0.2);
    EXPECT_FALSE(ads->suspendsGame());
    EXPECT_GT(counter->updates, updates);
    // Used up: showing again does nothing until the next load.
    ads->showInterstitial("i1");
    EXPECT_FALSE(ads->suspendsGame());
}

TEST_F(SimulatedAdServiceTest, RewardedEventsFollowInOrderAtTheFirstFrameAfterTheAdCloses) {
    ads->requestRewardedVideo("r1", std::nullopt, "", std::nullopt, 0, 0, "c");
    seconds(1.1);
    ads->showRewardedVideo("r1");
    seconds(5.0);
    // Even the "shown" event is held back while the ad is up, as handlers run with the game.
    EXPECT_TRUE(seen.empty());
    seconds(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"rewarded_shown r1", "rewarded_reward r1",
                                              "rewarded_closed r1"}));
    EXPECT_EQ(seenAt.front(), seenAt.back());  // one delivery, in one frame
}

TEST_F(SimulatedAdServiceTest, ShowingAnUnloadedRewardedVideoFailsToPlay) {
    ads->showRewardedVideo("r1");
    // Without a loaded video nothing opens and the game is not held; the failure comes as an event
    // in the next frame.
    EXPECT_FALSE(ads->suspendsGame());
    seconds(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"rewarded_play_failed r1"}));
}

TEST_F(SimulatedAdServiceTest, BannersDrawALabelledBoxWhileShown) {
    ads->requestBanner("n1", 5, 2, "", "");  // bottom centre, 320 x 50
    seconds(1.1);
    EXPECT_TRUE(ads->bannerVisible("n1"));
    EXPECT_TRUE(drew("Ad n1"));
    // Takes the last command as the banner's box, so this holds only while nothing is drawn after
    // it. The expected corner is x = (1280 - 320) / 2 = 480, y = 720 - 50 = 670.
    const DrawCommand& box = engine.system<GuiSystem>()->commands().back();
    EXPECT_EQ(box.rect, (Rect{(1280 - 320) / 2.0f, 720 - 50, 320, 50}));
    ads->showBanner("n1", false);
    seconds(0.1);
    EXPECT_FALSE(drew("Ad n1"));
    // Shown again first, so that its absence below is due to destroyBanner and not to the earlier
    // hiding.
    ads->showBanner("n1", true);
    ads->destroyBanner("n1");
    seconds(0.1);
    EXPECT_FALSE(drew("Ad n1"));
}

TEST(SimulatedAdLayout, SizeAndPositionCodesPlaceBanners) {
    EXPECT_EQ(SimulatedAdService::bannerSize(3, 1280), Vec2(336, 280));
    // Code 9 takes its width from the screen, unlike the fixed size above.
    EXPECT_EQ(SimulatedAdService::bannerSize(9, 1280), Vec2(1280, 90));
    const Vec2 size{300, 50};
    // With a 300 x 50 banner on 1280 x 720, centred x is (1280 - 300) / 2 = 490, right is 980,
    // middle y is (720 - 50) / 2 = 335 and bottom is 670. Code 5 is covered by the banner test
    // above.
    const std::pair<int, Vec2> corners[] = {{0, {0, 0}},     {1, {490, 0}}, {2, {980, 0}},
                                            {3, {490, 335}}, {4, {0, 670}}, {6, {980, 670}}};
    for (const auto& [code, corner] : corners)
        EXPECT_EQ(SimulatedAdService::bannerCorner(code, size, 1280, 720), corner) << code;
}

}  // namespace
