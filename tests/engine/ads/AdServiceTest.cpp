/*
 * Checks how ad events travel from a post or a script line, through a queue, to subscribed
 * handlers, and how the scripted service logs the calls made to it. Events are queued when posted
 * and handed out at the start of a later frame, so tests post first, run frames and then look at
 * what arrived. The fixture turns each delivery into a text with its frame number, which lets one
 * comparison check order and timing together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/ScriptedAdService.h"
#include "engine/ads/registerAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// Posts an event from its Update, as a game call that makes the service react would.
class Poster : public Component {
  public:
    std::function<void()> action;
    void Update() override {
        if (action)
            action();
        // Cleared after the call, so the action runs in one Update only and its events are not
        // posted again in later frames.
        action = nullptr;
    }
};

class AdServiceTest : public ::testing::Test, protected testsupport::EngineFixture {
  protected:
    AdServiceTest() : EngineFixture(engine) {
        Log::setPrinting(false);
        // The log is shared by the whole process; clearing it keeps messages of earlier tests from
        // satisfying Log::contains.
        Log::clear();
        installAds(engine, AdServiceKind::Scripted);
        ads = engine.system<ScriptedAdService>();
        // Only these four types reach seen; a test that needs another one has to subscribe to it
        // itself.
        for (AdEventType type : {AdEventType::Initialized, AdEventType::AdLoaded,
                                 AdEventType::RewardedShown, AdEventType::RewardedClosed}) {
            ads->subscribe(type, [this](const AdEvent& e) {
                // An entry reads "rewarded_shown r @3": event name, unit, and the frame in which
                // the handler ran, not the one in which the event was posted.
                seen.push_back(std::string(adEventName(e.type)) + " " + e.unit + " @" +
                               std::to_string(Time::frameCount()));
            });
        }
        poster = engine.world().create("Poster")->AddComponent<Poster>();
    }
    ~AdServiceTest() override { Log::setPrinting(true); }
    Engine engine;
    ScriptedAdService* ads;
    Poster* poster;
    std::vector<std::string> seen;
};

TEST_F(AdServiceTest, EventsArriveAtTheNextFrameStartInTheOrderTheyHappened) {
    frames(1);  // frame 1
    poster->action = [&] {
        ads->post(AdEvent::of(AdEventType::RewardedShown, "r"));
        ads->post(AdEvent::of(AdEventType::RewardedClosed, "r"));
        ads->post(AdEvent::of(AdEventType::Initialized, "b"));
        // Still inside the Update that posted: post must not call handlers directly.
        EXPECT_TRUE(seen.empty());
    };
    frames(1);  // frame 2 posts
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ads->pendingEvents(), 3u);
    frames(1);  // frame 3 delivers at its start
    EXPECT_EQ(seen, (std::vector<std::string>{"rewarded_shown r @3", "rewarded_closed r @3",
                                              "initialized b @3"}));
}

TEST_F(AdServiceTest, EventsPostedWhileDeliveringWaitForTheNextFrame) {
    // Posts from inside a handler. Frame 1 delivers "initialized" and queues "ad_loaded", which
    // comes out in frame 2; delivering it in the same pass would give @1, and handlers that post
    // to each other might never finish.
    ads->subscribe(AdEventType::Initialized, [this](const AdEvent&) {
        ads->post(AdEvent::of(AdEventType::AdLoaded, "banner"));
    });
    ads->post(AdEvent::of(AdEventType::Initialized, "b"));
    frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"initialized b @1", "ad_loaded banner @2"}));
}

TEST_F(AdServiceTest, UnsubscribedHandlersAndFailingHandlersDoNotStopOthers) {
    int calls = 0;
    // The weights tell the handlers apart: this one would add 1 and the late one adds 10. A total
    // of 10 means the dropped handler stayed silent and the exception thrown between them did not
    // keep the late one from running.
    int dropped = ads->subscribe(AdEventType::AdLoaded, [&](const AdEvent&) { ++calls; });
    ads->subscribe(AdEventType::AdLoaded, [](const AdEvent&) {
        throw MissingReference("MissingReference: the PlayerControl has been destroyed");
    });
    int late = ads->subscribe(AdEventType::AdLoaded, [&](const AdEvent&) { calls += 10; });
    ads->unsubscribe(dropped);
    ads->unsubscribe(9999);  // unknown: nothing happens
    ads->post(AdEvent::of(AdEventType::AdLoaded, "u"));
    frames(1);
    EXPECT_EQ(calls, 10);
    // The exception is caught and logged with its own text followed by the name of the event being
    // handled.
    EXPECT_TRUE(
        Log::contains("the PlayerControl has been destroyed (in the ad event handler of "
                      "ad_loaded)"));
    ads->unsubscribe(late);
}

TEST_F(AdServiceTest, CallLogRecordsEveryArgumentExactly) {
    ads->initialize("b1");
    ads->prepareInterstitialUnits({"i1", "i2"});
    ads->requestBanner("b1", 1, 3, "", "");
    // Passes std::nullopt for some arguments and, in the banner request above, empty strings. The
    // log must keep them apart: nullopt becomes null, while "" stays an empty string.
    ads->requestRewardedVideo("r1", std::nullopt, "rewarded, video, orvik", std::nullopt, 37.7833,
                              122.4167, "customer101");
    ads->showRewardedVideo("r1");
    ads->showBanner("n1", false);
    const auto& calls = ads->calls();
    ASSERT_EQ(calls.size(), 6u);
    // The member pointer is dereferenced unchecked, so an absent argument has to be logged as a
    // null value under its key rather than left out. The lambda returns a copy.
    auto field = [&](std::size_t i, const char* key) { return *calls[i].member(key); };
    EXPECT_EQ(field(0, "call").asString(), "initialize");
    EXPECT_EQ(field(0, "unit").asString(), "b1");
    EXPECT_EQ(field(1, "units").asArray().size(), 2u);
    EXPECT_EQ(field(1, "units").asArray()[1].asString(), "i2");
    EXPECT_EQ(field(2, "position").asInt(), 1);
    EXPECT_EQ(field(2, "maxSize").asInt(), 3);
    EXPECT_EQ(field(2, "keywords").asString(), "");
    EXPECT_EQ(field(2, "userDataKeywords").asString(), "");
    EXPECT_EQ(field(3, "call").asString(), "requestRewardedVideo");
    EXPECT_TRUE(field(3, "mediationSettings").isNull());
    EXPECT_EQ(field(3, "keywords").asString(), "rewarded, video, orvik");
    EXPECT_TRUE(field(3, "userDataKeywords").isNull());
    EXPECT_DOUBLE_EQ(field(3, "latitude").asNumber(), 37.7833);
    EXPECT_DOUBLE_EQ(field(3, "longitude").asNumber(), 122.4167);
    EXPECT_EQ(field(3, "customerId").asString(), "customer101");
    EXPECT_TRUE(field(4, "customData").isNull());
    EXPECT_FALSE(field(5, "show").asBool());
}

TEST_F(AdServiceTest, ConsentAndGdprStateFollowTheCalls) {
    // Before any call the answer is nullopt, which is different from a known "does not apply".
    EXPECT_EQ(ads->isGdprApplicable(), std::nullopt);
    EXPECT_EQ(ads->currentConsentStatus(), ConsentStatus::Unknown);
    ads->forceGdprApplicable();
    ads->grantConsent();
    EXPECT_EQ(ads->isGdprApplicable(), std::optional<bool>(true));
    EXPECT_EQ(ads->currentConsentStatus(), ConsentStatus::Consented);
    ads->revokeConsent();
    EXPECT_EQ(ads->currentConsentStatus(), ConsentStatus::Denied);
    ads->loadConsentDialog();
    ads->showConsentDialog();
    EXPECT_EQ(ads->calls().back().member("call")->asString(), "showConsentDialog");
}

TEST_F(AdServiceTest, ScriptLinesBecomeEventsAndStarMeansTheUnitInUse) {
    std::vector<AdEvent> got;
    // Walks the enum by number, so it depends on the values running without gaps from 0 and on
    // RewardedClosed being the last; a type added after it would not be collected.
    for (int t = 0; t <= static_cast<int>(AdEventType::RewardedClosed); ++t)
        ads->subscribe(static_cast<AdEventType>(t), [&](const AdEvent& e) { got.push_back(e); });
    ads->requestBanner("banner1", 0, 0, "", "");
    ads->requestRewardedVideo("reward1", std::nullopt, "", std::nullopt, 0, 0, "c");
    std::string error;
    // The star is resolved by the kind of event: ad_loaded takes banner1 although reward1 was
    // requested later, and rewarded_reward takes reward1.
    EXPECT_TRUE(ads->postScripted("ad_loaded", {"*", "50"}, error)) << error;
    EXPECT_TRUE(ads->postScripted("rewarded_reward", {"*", "coins", "2.5"}, error)) << error;
    // A unit named outright need not have been requested; i9 appears in no earlier call.
    EXPECT_TRUE(ads->postScripted("interstitial_failed", {"i9", "NO_FILL"}, error)) << error;
    frames(1);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].unit, "banner1");
    EXPECT_FLOAT_EQ(got[0].height, 50);
    EXPECT_EQ(got[1].unit, "reward1");
    EXPECT_EQ(got[1].label, "coins");
    EXPECT_FLOAT_EQ(got[1].amount, 2.5f);
    EXPECT_EQ(got[2].error, "NO_FILL");

    struct Bad {
        std::string name;
        std::vector<std::string> args;
        std::string error;
    };
    // Each case breaks one rule: an unknown name, a missing argument, a word for a number, a
    // number with trailing text, and no unit at all. The expected text is searched for as a part
    // of the message, so the message may say more.
    const Bad bad[] = {
        {"ad_shown", {"u"}, "unknown ad event \"ad_shown\""},
        {"ad_loaded", {"u"}, "ad ad_loaded takes UNIT H"},
        {"ad_loaded", {"u", "tall"}, "H must be a number, got \"tall\""},
        {"rewarded_reward", {"u", "coins", "1x"}, "AMOUNT must be a number"},
        {"rewarded_closed", {}, "ad rewarded_closed takes UNIT"},
    };
    for (const Bad& b : bad) {
        error.clear();
        EXPECT_FALSE(ads->postScripted(b.name, b.args, error));
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
    }
    // The three good events were delivered by the frame above, so zero here means that no refused
    // line left anything in the queue.
    EXPECT_EQ(ads->pendingEvents(), 0u);
}

TEST(AdServiceAccess, CurrentWithoutAServiceIsAMissingReference) {
    Engine engine;
    // A living engine is not enough; current() throws until a service has been installed.
    EXPECT_THROW(AdService::current(), MissingReference);
    installAds(engine);
    EXPECT_NO_THROW(AdService::current());
}

}  // namespace
