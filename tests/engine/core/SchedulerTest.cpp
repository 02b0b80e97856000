/*
 * Checks delayed calls and coroutines against game time and real time. A Sequencer records each
 * step it reaches, and the tests advance the engine by a set number of frames and compare the
 * steps so far. Calls by name, such as Invoke("Tick") or StartCoroutine("Run"), depend on the
 * fixture having registered the type and its methods. Time scale zero stops game time, yet waits
 * in real time go on.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class Sequencer : public Component {
  public:
    std::vector<std::string> steps;
    // No test sets this reference, so reading through it is what ends Run before its last step.
    Ref<GameObject> needed;
    void Tick() { steps.push_back("tick " + std::to_string(Time::frameCount())); }
    Task Run() {
        steps.push_back("begin");
        co_await WaitForSeconds(1.0f);
        steps.push_back("after 1s");
        co_await NextFrame();
        steps.push_back("next frame");
        steps.push_back("needs " + needed->name());
        steps.push_back("never");
    }
    Task RealTime() {
        co_await WaitForSecondsRealtime(0.5f);
        steps.push_back("real");
    }
    static void Reflect(TypeBuilder<Sequencer>& t) {
        t.method("Tick", &Sequencer::Tick).method("Run", &Sequencer::Run);
    }
};

class SchedulerTest : public EngineTest {
  protected:
    SchedulerTest() { TypeRegistry::global().add<Sequencer>("Sequencer"); }
    Sequencer* make() { return engine.world().create("S")->AddComponent<Sequencer>(); }
};

TEST_F(SchedulerTest, InvokeRunsAfterItsDelayInGameTime) {
    Sequencer* s = make();
    s->Invoke("Tick", 0.1f);
    // Five frames make 0.083 s, short of the 0.1 s delay. Two more make 0.117 s, which passes it
    // clearly, so the test doesn't hang on how six sixtieths round.
    frames(5, 1.0f / 60.0f);
    EXPECT_TRUE(s->steps.empty());
    EXPECT_TRUE(s->IsInvoking("Tick"));
    frames(2, 1.0f / 60.0f);
    ASSERT_EQ(s->steps.size(), 1u);
    EXPECT_FALSE(s->IsInvoking("Tick"));
}

TEST_F(SchedulerTest, DelayedCallsAndWaitsStandStillAtTimeScaleZero) {
    Sequencer* s = make();
    s->Invoke("Tick", 0.5f);
    s->StartCoroutine(s->Run());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin"}));  // ran at once up to its wait
    Time::setTimeScale(0);
    // These frames add up to 12 s of real time but no game time, so neither the 0.5 s call nor the
    // 1 s wait may come due.
    frames(120, 0.1f);
    EXPECT_EQ(s->steps.size(), 1u);
    Time::setTimeScale(1);
    frames(6, 0.1f);  // 0.6 s: the delayed call is due
    EXPECT_EQ(s->steps.size(), 2u);
    frames(4, 0.1f);  // 1.0 s: the wait is over
    ASSERT_EQ(s->steps.size(), 3u);
    EXPECT_EQ(s->steps[2], "after 1s");
}

TEST_F(SchedulerTest, RepeatingInvokeAndCancel) {
    Sequencer* s = make();
    s->InvokeRepeating("Tick", 0.0f, 0.5f);
    // The 61st frame takes the time to about 1.017 s, just past the third call.
    frames(61, 1.0f / 60.0f);  // about 1.0 s: at 0, 0.5 and 1.0
    EXPECT_EQ(s->steps.size(), 3u);
    s->CancelInvoke("Tick");
    frames(120);
    EXPECT_EQ(s->steps.size(), 3u);
}

TEST_F(SchedulerTest, MissingReferenceEndsTheSequenceAfterTheStepsBefore) {
    Sequencer* s = make();
    s->StartCoroutine("Run");
    // About 1.17 s is enough for the one-second wait and the frame after it. The null reference
    // then stops the sequence and is logged, so "never" is missing from the steps.
    frames(70, 1.0f / 60.0f);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin", "after 1s", "next frame"}));
    EXPECT_TRUE(Log::contains("Sequencer.sequence"));
}

TEST_F(SchedulerTest, RealTimeWaitRunsWhileFrozen) {
    Sequencer* s = make();
    Time::setTimeScale(0);
    s->StartCoroutine(s->RealTime());
    // The six frames pass 0.6 s of real time, beyond the 0.5 s wait, though the time scale is
    // zero.
    frames(6, 0.1f);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"real"}));
}

TEST_F(SchedulerTest, SequencesEndWithTheirComponent) {
    Sequencer* s = make();
    s->StartCoroutine(s->Run());
    Destroy(&s->gameObject());
    // The 5 s run far outlasts the sequence's 1 s wait. The component is gone after the first
    // frame, so its steps can't be read here; getting through the frames is the test.
    frames(100, 0.05f);  // nothing resumes a destroyed component's sequence
    SUCCEED();
}

TEST_F(SchedulerTest, InvokeOfAnUnknownMethodIsReported) {
    Sequencer* s = make();
    // The unknown name is reported by the Invoke call itself, before a frame runs.
    s->Invoke("Nope", 0);
    EXPECT_TRUE(Log::contains("Sequencer.Nope couldn't be called"));
}

}  // namespace
