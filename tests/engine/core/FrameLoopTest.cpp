/*
 * Pins down the order and number of hook calls an engine frame makes. Recorder components write
 * each hook into the shared journal as "label.Hook", and tests clear it after setup so that only
 * the calls of interest remain. StepCounter counts fixed steps against updates where only the
 * number matters. The remaining tests read the clock, to separate scaled game time from real time
 * and to show the cap on a long frame.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;
using testsupport::Recorder;

namespace {

class StepCounter : public Component {
  public:
    int fixedSteps = 0;
    int updates = 0;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
};

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, AwakeAndOnEnableAtSpawnStartBeforeFirstStepAndUpdate) {
    auto* object = engine.world().create("A");
    auto* r = object->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    r->label = "a";
    // The frame is long enough for one fixed step, so FixedUpdate shows up between Start and
    // Update.
    engine.frame(0.02f);
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[0], "a.Start");
    EXPECT_EQ(journal[1], "a.FixedUpdate");
    EXPECT_EQ(journal[2], "a.Update");
    EXPECT_EQ(journal[3], "a.LateUpdate");
}

TEST_F(FrameLoopTest, StartsRunInCreationOrder) {
    recorder("First", "1");
    recorder("Second", "2");
    journal.clear();
    // Too short for a fixed step; Start does not wait for one.
    engine.frame(0.001f);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "1.Start");
    EXPECT_EQ(journal[1], "2.Start");
}

TEST_F(FrameLoopTest, PhysicsStepsFollowAccumulatedScaledTime) {
    struct Case {
        float dt;
        float scale;
        int frames;
        int steps;
    };
    // The counts fit a step of 0.02 s. A frame of 0.05 s holds two steps, four frames of 0.02 s at
    // half scale add up to 0.04 s and so two steps, and a 1 s frame cut to 0.333 s holds 16, which
    // take 0.32 s.
    const Case cases[] = {
        {0.01f, 1, 1, 0},                        // not yet a whole step
        {0.01f, 1, 2, 1},                        // two frames make one
        {0.05f, 1, 1, 2},                        // several in one frame
        {0.02f, 0.5f, 4, 2}, {0.02f, 0, 10, 0},  // frozen
        {1.0f, 1, 1, 16},                        // frame time capped at 1/3 s
    };
    for (const Case& c : cases) {
        // A fresh engine for each case keeps time left over from one case out of the next.
        Engine local;
        auto* counter = local.world().create("C")->AddComponent<StepCounter>();
        local.clock().timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i)
            local.frame(c.dt);
        EXPECT_EQ(counter->fixedSteps, c.steps) << "dt " << c.dt << " scale " << c.scale;
        // Update runs once a frame whatever the scale, even when no fixed step does.
        EXPECT_EQ(counter->updates, c.frames);
    }
}

TEST_F(FrameLoopTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    frames(6, 0.1f);
    double gameTime = engine.clock().time;
    double realTime = engine.clock().realTime;
    Time::setTimeScale(0);
    frames(10, 0.1f);
    EXPECT_DOUBLE_EQ(engine.clock().time, gameTime);
    // Ten frames of 0.1 s make 1 s, each being short enough to escape the frame cap.
    EXPECT_NEAR(engine.clock().realTime, realTime + 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
}

TEST_F(FrameLoopTest, FrameTimeIsCappedAtAThirdOfASecond) {
    engine.frame(2.0f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(Time::time(), 1.0f / 3.0f, 1e-6);
}

TEST_F(FrameLoopTest, DisabledComponentGetsNoHooksButStartsWhenEnabled) {
    auto* r = recorder("A", "a");
    // No frame has run yet, so Start is still owed and must wait until the component is enabled.
    r->setEnabled(false);
    journal.clear();
    frames(2);
    EXPECT_TRUE(journal.empty());
    r->setEnabled(true);
    frames(1);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "a.OnEnable");
    EXPECT_EQ(journal[1], "a.Start");
}

TEST_F(FrameLoopTest, DeactivatingAnObjectDisablesItsSubtree) {
    auto* parent = engine.world().create("Parent");
    auto* child = engine.world().create("Child");
    child->transform().SetParent(&parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->journal = &journal;
    r->label = "c";
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; only its state in the hierarchy follows the parent. That
    // is how it comes back by itself when the parent does.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    frames(1);
    EXPECT_EQ(journal.size(), 1u);
    parent->SetActive(true);
    // OnEnable runs within SetActive, while the Start still owed waits for a frame.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal.back(), "c.OnEnable");
}

}  // namespace
