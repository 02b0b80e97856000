/*
 * Checks how long objects and components live and what a Ref sees once they are gone. Destroy only
 * marks its target, which goes at the end of a frame, or of a later one when a delay in game time
 * is given; from then on a Ref to it tests false and throws MissingReference when used. The last
 * tests cover the other end of life: objects built inactive run no hooks until World::awaken or
 * SetActive reaches them. Recorder and Holder note their calls in the fixture's journal.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class Holder : public Component {
  public:
    Ref<GameObject> target;
    // Has to be set before the first frame, as Update uses it unchecked.
    std::vector<std::string>* journal = nullptr;
    void Update() override {
        journal->push_back("before");
        journal->push_back("target " + target->name());  // throws when the target is gone
        journal->push_back("after");
    }
};

class Counter : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

class LifetimeTest : public EngineTest {};

TEST_F(LifetimeTest, DestroyHappensAtTheEndOfTheFrame) {
    auto* object = engine.world().create("Doomed");
    Ref<GameObject> handle(object);
    Destroy(object);
    EXPECT_TRUE(handle);
    EXPECT_EQ(handle->name(), "Doomed");  // still readable in the frame
    engine.frame(0.01f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.world().find("Doomed"), nullptr);
}

TEST_F(LifetimeTest, DelayedDestroyTakesTheEarliestDeadline) {
    auto* object = engine.world().create("Doomed");
    Ref<GameObject> handle(object);
    Destroy(object, 1.0f);
    Destroy(object, 0.5f);
    Destroy(object, 2.0f);
    // Had the last call won, or the first, the object would outlive the next two frames as well:
    // 31 frames make only 0.517 s.
    frames(29, 1.0f / 60.0f);  // 0.483 s
    EXPECT_TRUE(handle);
    frames(2, 1.0f / 60.0f);  // past 0.5 s
    EXPECT_FALSE(handle);
}

TEST_F(LifetimeTest, DelayedDestroyWaitsWhileTimeIsFrozen) {
    auto* object = engine.world().create("Doomed");
    Ref<GameObject> handle(object);
    Destroy(object, 0.1f);
    Time::setTimeScale(0);
    // Three seconds of real time pass, far beyond the 0.1 s delay, but no game time does.
    frames(30, 0.1f);
    EXPECT_TRUE(handle);
    Time::setTimeScale(1);
    frames(2, 0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(LifetimeTest, DestroyedComponentHandleTestsFalseAndOthersStay) {
    auto* object = engine.world().create("A");
    Ref<Counter> counter(object->AddComponent<Counter>());
    Destroy(counter.get());
    engine.frame(0.01f);
    EXPECT_FALSE(counter);
    // Destroying a component leaves its object in place.
    EXPECT_NE(engine.world().find("A"), nullptr);
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
}

TEST_F(LifetimeTest, MissingReferenceIsReportedAndPlayGoesOn) {
    auto* target = engine.world().create("Target");
    auto* holder = engine.world().create("Holder")->AddComponent<Holder>();
    holder->journal = &journal;
    holder->target = target;
    auto* later = engine.world().create("Later")->AddComponent<Counter>();
    Destroy(target);
    // Holder's Update can still read the name here, since the removal comes after the updates. Its
    // notes are cleared below to leave only those of the failing frame.
    engine.frame(0.01f);  // the target still lives in this frame
    journal.clear();
    engine.frame(0.01f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"before"}));  // steps before the missing one stay done
    EXPECT_TRUE(Log::contains("MissingReference"));
    EXPECT_TRUE(Log::contains("Holder.Update"));
    // One update from each of the two frames, so the exception ended only Holder's own Update.
    EXPECT_EQ(later->updates, 2);  // the next component still ran
}

TEST_F(LifetimeTest, UnassignedReferenceNamesItsType) {
    Ref<Counter> empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(empty.wasAssigned());
    try {
        // The arrow throws before anything is written, so reaching FAIL means that an empty
        // reference was followed.
        empty->updates = 1;
        FAIL();
    } catch (const MissingReference& e) {
        EXPECT_NE(std::string(e.what()).find("Counter"), std::string::npos);
    }
}

TEST_F(LifetimeTest, KeptObjectsSurviveASceneClear) {
    auto* kept = engine.world().create("Kept");
    auto* child = engine.world().create("Child");
    child->transform().SetParent(&kept->transform());
    DontDestroyOnLoad(kept);
    engine.world().create("Gone");
    engine.world().clearScene();
    // Only the parent was marked to be kept; the child survives through it. No frame runs in
    // between, so clearScene has removed "Gone" by the time it returns.
    EXPECT_NE(engine.world().findIncludingInactive("Kept/Child"), nullptr);
    EXPECT_EQ(engine.world().findIncludingInactive("Gone"), nullptr);
}

}  // namespace

namespace {

TEST_F(LifetimeTest, BuiltObjectsWaitForAwakenAndInactiveOnesWaitForActivation) {
    // The last argument decides whether awaken brings the object to life: root passes true and
    // runs its hooks, hidden passes false and stays asleep although its parent is awake.
    auto* root = engine.world().createInactive("Root", nullptr, true);
    auto* hidden = engine.world().createInactive("Hidden", &root->transform(), false);
    auto* a = root->AddComponent<testsupport::Recorder>();
    a->label = "root";
    auto* b = hidden->AddComponent<testsupport::Recorder>();
    b->label = "hidden";
    EXPECT_TRUE(journal.empty());  // fields can be set before any hook runs
    engine.world().awaken({root});
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
    hidden->SetActive(true);
    EXPECT_EQ(journal.back(), "hidden.OnEnable");
}

// Adds a second recorder to its own object when it awakes.
class Grower : public testsupport::Recorder {
  public:
    void Awake() override {
        // Called first so that "grower.Awake" is in the journal ahead of the notes of the recorder
        // added next.
        Recorder::Awake();
        gameObject().AddComponent<testsupport::Recorder>();  // notes as "r", at once
    }
};

TEST_F(LifetimeTest, AComponentAddedByAnAwakeDuringAwakenRunsItsHooksOnce) {
    auto* root = engine.world().createInactive("Root", nullptr, true);
    auto* grower = root->AddComponent<Grower>();
    grower->label = "grower";
    auto* last = root->AddComponent<testsupport::Recorder>();
    last->label = "last";
    engine.world().awaken({root});
    // The added recorder runs both hooks inside grower's Awake, which is why they come before
    // "grower.OnEnable". If awaken also visited it as a new entry in the component list, "r.Awake"
    // would appear a second time.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"grower.Awake", "r.Awake", "r.OnEnable", "grower.OnEnable",
                                        "last.Awake", "last.OnEnable"}));
    EXPECT_EQ(root->components().size(), 3u);
}

}  // namespace
