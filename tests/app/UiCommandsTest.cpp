/*
 * Drives a running game with short text commands and checks the script's exit code, the printed
 * output and how often a button's bindings hit a counter object. SetUp starts a run on the "ui"
 * fixture for each test, and scripts within one test carry on with that same run. A script that
 * runs through returns 0, and a refused or failing one returns 2.
 */
#include <gtest/gtest.h>

#include "tests/support/RunnerTest.h"

namespace {

using testsupport::AppCounter;

class UiCommandsTest : public testsupport::RunnerTest {
  protected:
    void SetUp() override {
        start([](app::RunOptions& o) { o.dataRoot = testsupport::fixture("ui"); });
    }
    int hits() { return runner->engine().world().find("Target")->GetComponent<AppCounter>()->hits; }
};

TEST_F(UiCommandsTest, ClickRunsTheButtonsBindingsAtOnce) {
    EXPECT_EQ(script("click Panel/Fire\n"), 0) << printed;
    EXPECT_EQ(hits(), 2);
}

TEST_F(UiCommandsTest, ClickOnAHiddenOrMissingButtonEndsTheScript) {
    // Target does exist, as hits() finds it, so being in the scene is not enough to be clickable.
    const char* const cases[] = {"click Panel/Hidden\n", "click Panel/Nothing\n", "click Target\n"};
    for (const char* text : cases) {
        EXPECT_EQ(script(text), 2) << text;
        EXPECT_NE(printed.find("click"), std::string::npos) << printed;
    }
    EXPECT_EQ(hits(), 0);
}

TEST_F(UiCommandsTest, PointerPressesWhatIsUnderItInTheNextFrame) {
    EXPECT_EQ(script("pointer 150 120\nframes 2\npointer 10 10\nframes 2\n"), 0) << printed;
    EXPECT_EQ(hits(), 2);  // the second press hit nothing
}

TEST_F(UiCommandsTest, KeyBackIsReleasedInTheNextFrameOnly) {
    EXPECT_EQ(script("key back\nframes 1\n"), 0) << printed;
    EXPECT_TRUE(runner->engine().input().backReleased);
    EXPECT_EQ(script("frames 1\n"), 0);
    EXPECT_FALSE(runner->engine().input().backReleased);
}

TEST_F(UiCommandsTest, BadLinesAreRefusedBeforeTheRun) {
    const char* const cases[] = {"pointer 1\n", "pointer a b\n", "key front\n", "click\n"};
    for (const char* text : cases)
        EXPECT_EQ(script(text), 2) << text;
}

}  // namespace
