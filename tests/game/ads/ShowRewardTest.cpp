/*
 * Checks the text line that reports ad results to the player. The component polls the "reward" and
 * "OrvikInitialized" settings each frame, so a test writes a setting, runs a frame and reads the
 * label.
 */
#include <gtest/gtest.h>

#include "engine/gui/UIText.h"
#include "engine/gui/registerGui.h"
#include "game/ads/ShowReward.h"
#include "tests/support/FrontendTest.h"

using engine::GameObject;
using engine::Settings;

namespace {

class ShowRewardTest : public testsupport::FrontendTest {
  protected:
    ShowRewardTest() {
        engine::installGui(engine);
        enterScene("main menu");
        GameObject* object = make("Reward Line");
        label = object->AddComponent<engine::UIText>();
        // The label is assigned before the first frame, and no frame runs here, so a test can
        // still prepare settings for the first update.
        object->AddComponent<game::ShowReward>()->Result = label;
    }
    engine::UIText* label = nullptr;
};

TEST_F(ShowRewardTest, ALeftOverRewardIsReportedOnce) {
    Settings::SetInt("reward", 1);
    frames(1);
    EXPECT_EQ(label->text, "Congratulation you got your reward");
    // The default of -1 tells a stored 0 from a deleted key.
    EXPECT_EQ(Settings::GetInt("reward", -1), 0);
    // Overwriting the label exposes a repeated report, which would replace this text.
    label->text = "other";
    frames(3);
    EXPECT_EQ(label->text, "other");
}

TEST_F(ShowRewardTest, ReportsReadinessAndFailedVideos) {
    frames(1);
    EXPECT_EQ(label->text, "Loaded");
    Settings::SetInt("OrvikInitialized", 1);
    frames(1);
    EXPECT_EQ(label->text, "Sdk Initialized");
    label->text = "other";
    frames(1);
    EXPECT_EQ(label->text, "other") << "readiness is reported once";
    Settings::SetInt("reward", 2);
    frames(1);
    EXPECT_EQ(label->text, "Sorry! Video failed to load");
    EXPECT_EQ(Settings::GetInt("reward", -1), 0);
}

}  // namespace
