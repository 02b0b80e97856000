/*
 * These tests build a small scene, set the pointer, the screen size or the mission number, run
 * engine frames and read back what the components did. The button tests watch two effects, the
 * message that reaches "UI Root" and the time scale, since a button may cause one without the
 * other. The loader tests read the active scene's name after a frame or two. Pointer, time scale
 * and mission number outlive a single step, so each test sets the ones it depends on before it
 * runs a frame.
 */
#include <gtest/gtest.h>

#include "engine/gui/ScreenText.h"
#include "engine/gui/ScreenTexture.h"
#include "game/frontend/GuiScale.h"
#include "game/frontend/LoadMainMenu.h"
#include "game/frontend/LoadScene.h"
#include "game/frontend/exitMission.h"
#include "game/frontend/pause.h"
#include "tests/support/FrontendTest.h"

using engine::GameObject;
using engine::Rect;
using engine::Time;

namespace {

/// Stands in for the front end on "UI Root": counts the messages of the legacy buttons.
class MessageCounter : public engine::Component {
  public:
    // The counts run on through a whole test, so a loop over several touches has to compare
    // against the value from before each touch.
    int pauses = 0;
    int exits = 0;
    void PressedPause() { ++pauses; }
    void PressedExit1() { ++exits; }
    // The handlers are registered under the names that the buttons send. A handler missing here
    // would leave its count at 0 however often the button is pressed.
    static void Reflect(engine::TypeBuilder<MessageCounter>& t) {
        t.method("PressedPause", &MessageCounter::PressedPause)
            .method("PressedExit1", &MessageCounter::PressedExit1);
    }
};

class AuxScreensTest : public testsupport::FrontendTest {
  protected:
    // The type is registered before the component is added. The scene is entered first so that the
    // counter lives in the same scene as the buttons made later; the tests that read it do not
    // enter another one.
    AuxScreensTest() {
        engine::TypeRegistry::global().add<MessageCounter>("MessageCounter");
        enterScene("Sea");
        counter = make("UI Root")->AddComponent<MessageCounter>();
    }
    /// A legacy button of type T with its picture at (100, 50), 200 x 80 pixels.
    template <class T>
    void legacyButton() {
        // The frame at the end lets the new components start before a test sends its first touch.
        GameObject* button = make("GUI Button");
        button->AddComponent<engine::ScreenTexture>()->pixelInset = Rect{100, 50, 200, 80};
        button->AddComponent<T>();
        frames(1);
    }
    /// A touch beginning at point, for one frame.
    void touch(engine::Vec2 point) {
        // A touch that begins has both flags set, down and held. Both are cleared after the frame,
        // so the next frame does not see a second touch; the position is left where it was.
        engine.input().pointerDown = true;
        engine.input().pointerHeld = true;
        engine.input().pointerPosition = point;
        engine.frame(1.0f / 60.0f);
        engine.input().pointerDown = false;
        engine.input().pointerHeld = false;
    }
    MessageCounter* counter = nullptr;
};

// The picture covers x from 100 up to but not including 300 and y from 50 up to but not including
// 130. So (100, 50) counts and (299.9, 129.9) counts, while x = 300 or y = 130 is already outside.
TEST_F(AuxScreensTest, PauseButtonCountsLeftAndBottomEdgesNotRightAndTop) {
    legacyButton<game::pause>();
    struct Case {
        engine::Vec2 point;
        bool counts;
    };
    for (const Case c : {Case{{100, 50}, true}, Case{{299.9f, 129.9f}, true}, Case{{200, 90}, true},
                         Case{{300, 90}, false}, Case{{200, 130}, false}, Case{{99.9f, 90}, false},
                         Case{{200, 49.9f}, false}}) {
        // A touch that counts freezes the game, and a frozen button ignores touches. Without this
        // reset each case after the first would fail to count.
        Time::setTimeScale(1);
        const int before = counter->pauses;
        touch(c.point);
        EXPECT_EQ(counter->pauses - before, c.counts ? 1 : 0)
            << "touch at " << c.point.x << ", " << c.point.y;
        // The freeze goes with the message: a touch that misses leaves the time scale at the 1 set
        // above.
        EXPECT_EQ(Time::timeScale(), c.counts ? 0.0f : 1.0f);
    }
}

// Both buttons share the same rectangle, so the one point (150, 60) lies inside both and a single
// touch tests them together.
TEST_F(AuxScreensTest, LegacyButtonsIgnoreTouchesWhileFrozenAndHeldPointers) {
    legacyButton<game::pause>();
    legacyButton<game::exitMission>();
    Time::setTimeScale(0);
    touch({150, 60});
    EXPECT_EQ(counter->pauses, 0);
    EXPECT_EQ(counter->exits, 0);
    Time::setTimeScale(1);
    // Only the held flag is set here, not the down flag. Time runs again, so the pointer state
    // alone must keep the button quiet.
    engine.input().pointerHeld = true;  // held from an earlier frame: no touch begins
    engine.input().pointerPosition = {150, 60};
    frames(1);
    EXPECT_EQ(counter->pauses, 0);
}

// Unlike the pause button, this one sends its message and leaves the time scale alone.
TEST_F(AuxScreensTest, ExitButtonOpensTheExitDialogWithoutFreezing) {
    legacyButton<game::exitMission>();
    Time::setTimeScale(1);
    touch({150, 60});
    EXPECT_EQ(counter->exits, 1);
    EXPECT_EQ(counter->pauses, 0);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(AuxScreensTest, GuiScaleFitsTheLayoutToTheScreen) {
    struct Case {
        int width, height;
        int font, scaledFont;
        float factorX, factorY;
    };
    for (const Case c :
         {Case{1280, 720, 25, 12, 0.5f, 0.5f}, Case{1920, 1080, 30, 22, 0.75f, 0.75f},
          Case{2560, 1080, 30, 30, 1, 0.75f}}) {
        // The size is set before the scene and its scaler exist, because the scaler works from the
        // screen it finds in its first frame.
        engine.setScreenSize(c.width, c.height);
        enterScene("Sea");
        GameObject* root = make("Legacy GUI");
        auto* scaler = root->AddComponent<game::GuiScale>();
        auto* picture = make("picture", root)->AddComponent<engine::ScreenTexture>();
        picture->pixelInset = Rect{200, 100, 400, 300};
        // The label sits two levels below the root, which shows that the scaling goes down the
        // whole tree and not just to direct children.
        auto* label = make("label", make("group", root))->AddComponent<engine::ScreenText>();
        label->pixelOffset = {80, 40};
        label->fontSize = c.font;
        GameObject* hidden = make("hidden", root);
        auto* hiddenPicture = hidden->AddComponent<engine::ScreenTexture>();
        hiddenPicture->pixelInset = Rect{200, 100, 400, 300};
        // The object is switched off before the first frame, so the scaler never meets it active.
        hidden->SetActive(false);
        frames(1);
        // Exact comparison works for these floats because 0.5, 0.75 and 1 have exact binary forms
        // and the products are whole numbers.
        EXPECT_EQ(picture->pixelInset.x, 200 * c.factorX);
        EXPECT_EQ(picture->pixelInset.y, 100 * c.factorY);
        EXPECT_EQ(picture->pixelInset.width, 400 * c.factorX);
        EXPECT_EQ(picture->pixelInset.height, 300 * c.factorY);
        EXPECT_EQ(label->pixelOffset, engine::Vec2(80 * c.factorX, 40 * c.factorY));
        EXPECT_EQ(label->fontSize, c.scaledFont) << c.width << "x" << c.height;
        EXPECT_EQ(scaler->fontSize(), c.scaledFont);
        EXPECT_EQ(hiddenPicture->pixelInset.width, 400) << "inactive objects are not scaled";
        // Scaling again in each frame would shrink the font further, for example from 12 to 6 in
        // the first case.
        frames(5);
        EXPECT_EQ(label->fontSize, c.scaledFont) << "scaled once";
    }
}

TEST_F(AuxScreensTest, LoadMainMenuJumpsToTheMainMenu) {
    enterScene("Loading");
    make("Loader")->AddComponent<game::LoadMainMenu>();
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "main menu");
}

// Three missions in a row share a map, so mission 17 falls in group (17 - 1) / 3 = 5, counted from
// 0, which is "Sea 1". Numbers outside 1 to 30 have no map, and the loading scene simply stays.
TEST_F(AuxScreensTest, LoadSceneLoadsTheMapOfTheMissionOrNothing) {
    struct Case {
        int mission;
        const char* scene;
    };
    for (const Case c : {Case{17, "Sea 1"}, Case{30, "DarkOcean 1"}, Case{4, "Desert"},
                         Case{0, "Loading"}, Case{31, "Loading"}}) {
        // The mission number is static and keeps its value between cases, so it is set before the
        // loader that reads it is made.
        game::GlobalEngine::currentScene = c.mission;
        enterScene("Loading");
        make("Loader")->AddComponent<game::LoadScene>();
        frames(2);
        EXPECT_EQ(engine.activeSceneName(), c.scene) << "mission " << c.mission;
    }
}

}  // namespace
