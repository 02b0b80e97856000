/*
 * Checks how scripted input reaches the engine's InputState. Calls on ScriptedInput only queue or
 * set something; a test sees the effect after frame() has run the engine once. The tests therefore
 * count frames exactly, since presses and releases last for a single one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

class ScriptedInputTest : public ::testing::Test {
  protected:
    ScriptedInputTest() { engine.setInputBackend(&input); }
    /// Runs one frame and returns its input.
    const InputState& frame() {
        engine.frame(1.0f / 60.0f);
        // Returned by reference, so tests read what they need from a state before they run the
        // next frame.
        return engine.input();
    }
    Engine engine;
    ScriptedInput input;
};

TEST_F(ScriptedInputTest, PointerGoesDownInTheNextFrameAndUpInTheOneAfter) {
    input.pointerClick({12, 34});
    const InputState& down = frame();
    EXPECT_TRUE(down.pointerDown);
    EXPECT_TRUE(down.pointerHeld);
    EXPECT_FALSE(down.pointerUp);
    EXPECT_EQ(down.pointerPosition, Vec2(12, 34));
    const InputState& up = frame();
    EXPECT_FALSE(up.pointerDown);
    EXPECT_FALSE(up.pointerHeld);
    EXPECT_TRUE(up.pointerUp);
    EXPECT_FALSE(frame().pointerUp);
}

TEST_F(ScriptedInputTest, BackKeyIsReleasedInTheNextFrameOnlyAndTiltStays) {
    input.pressBack();
    input.setTilt({0.1f, -0.2f, -0.9f});
    EXPECT_TRUE(frame().backReleased);
    EXPECT_FALSE(frame().backReleased);
    // This is the third frame after a single setTilt, so the tilt holds until replaced, unlike the
    // key release.
    EXPECT_EQ(frame().acceleration, Vec3(0.1f, -0.2f, -0.9f));
}

TEST_F(ScriptedInputTest, FingersReportBeganStationaryMovedEndedThenVanish) {
    input.touchDown(7, {10, 10});
    std::vector<Touch::Phase> phases;
    phases.push_back(frame().touches.at(0).phase);
    phases.push_back(frame().touches.at(0).phase);
    // A second touchDown with an id that is still down moves that finger instead of adding
    // another.
    input.touchDown(7, {20, 10});
    phases.push_back(frame().touches.at(0).phase);
    input.touchUp(7);
    const InputState& ended = frame();
    phases.push_back(ended.touches.at(0).phase);
    // touchUp takes no position, so the ended touch keeps the last one given.
    EXPECT_EQ(ended.touches.at(0).position, Vec2(20, 10));
    EXPECT_EQ(phases, (std::vector<Touch::Phase>{Touch::Phase::Began, Touch::Phase::Stationary,
                                                 Touch::Phase::Moved, Touch::Phase::Ended}));
    EXPECT_TRUE(frame().touches.empty());
}

TEST_F(ScriptedInputTest, FingerDownAndUpBeforeAFrameAppearsOnceAsEnded) {
    input.touchDown(1, {5, 5});
    input.touchUp(1);
    const InputState& state = frame();
    ASSERT_EQ(state.touches.size(), 1u);
    // Began is skipped when both calls fall between two frames, so code reading touches can meet
    // an Ended finger it never saw begin.
    EXPECT_EQ(state.touches[0].phase, Touch::Phase::Ended);
    EXPECT_TRUE(frame().touches.empty());
}

}  // namespace
