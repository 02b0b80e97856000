/*
 * Builds the main menu or a map scene, runs its first frame and calls the button and message
 * handlers directly, then checks what they changed. Three kinds of state are involved: the
 * Settings store that outlives a restart, the GlobalEngine switches of the current run, and the
 * scene itself with its panels, audio and current state. Dialogs are opened by moving their anchor
 * to x = 0 and parked at 2000. Delayed steps count game time, so a test must set the time scale
 * above 0 before it waits for them, and a requested scene load is carried out in the next frame.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/registerPlatform.h"
#include "tests/support/FrontSceneTest.h"

using engine::GameObject;
using engine::Settings;
using engine::Time;
using game::AllGUI;
using game::GlobalEngine;
using State = game::AllGUI::GameState;

namespace {

class AllGUITest : public testsupport::FrontSceneTest {
  protected:
    /// Builds the scene and runs its first frame (the start hook).
    AllGUI& started(const std::string& sceneName) {
        AllGUI& front = buildScene(sceneName);
        // The start hook reads the store and the run state here, so a test must set both before it
        // calls started().
        frames(1);
        return front;
    }
    /// A started map scene whose start panel was tapped through and whose delayed resume ran.
    AllGUI& playing() {
        AllGUI& front = started("Sea");
        // The scene starts frozen. Setting the scale directly lets the delayed resume run without
        // going through the start panel, and 1.3 seconds are enough for it.
        Time::setTimeScale(1);
        gameSeconds(1.3f);
        return front;
    }
};

// With nothing stored, the start hook writes progress 3 itself. Sound on leaves the music object
// at the origin; sound off moves it to y = -10000, as the next test shows.
TEST_F(AllGUITest, FreshInstallStoresProgressThreeAndTurnsSoundOn) {
    AllGUI& front = started("main menu");
    EXPECT_EQ(Settings::GetInt("MaxLevel"), 3);
    EXPECT_EQ(GlobalEngine::maxLevel, 3);
    EXPECT_TRUE(GlobalEngine::soundEnable);
    EXPECT_TRUE(shown("soundon"));
    EXPECT_FALSE(shown("soundoff"));
    EXPECT_EQ(music->transform().localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(front.currentState, State::MainMenu);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(AllGUI::instance.get(), &front);
    // Progress 3 hides no lock image at all; hiding begins at 4, where the first two go.
    for (const char* lock : {"img1", "img2", "img10"})
        EXPECT_TRUE(shown(lock)) << lock << " keeps its scene state at progress 3";
}

TEST_F(AllGUITest, StoredProgressIsKeptAndStoredSoundOffIsRestored) {
    Settings::SetInt("MaxLevel", 9);
    Settings::SetInt("Sound", 0);
    started("main menu");
    EXPECT_EQ(Settings::GetInt("MaxLevel"), 9);
    EXPECT_FALSE(GlobalEngine::soundEnable);
    EXPECT_TRUE(shown("soundoff"));
    EXPECT_FALSE(shown("soundon"));
    EXPECT_EQ(music->transform().localPosition(), engine::Vec3(0, -10000, 0));
}

TEST_F(AllGUITest, LockImagesOfUnlockedMapsAreHidden) {
    struct Case {
        int maxLevel;
        int hiddenUpTo;  // img1 .. imgN hidden, the rest shown
    };
    // From 4 on, the number of hidden images is MaxLevel minus 2, at most 10: 4 hides 2, 11 hides
    // 9, and 31 still hides 10.
    for (const Case c : {Case{4, 2}, Case{7, 5}, Case{11, 9}, Case{12, 10}, Case{31, 10}}) {
        Settings::SetInt("MaxLevel", c.maxLevel);
        buildScene("main menu");
        // Odd images start hidden and even ones shown, so the start hook has to switch in both
        // directions. With MaxLevel 4, img2 must go and img3 must come back.
        for (int i = 1; i <= 10; ++i)
            engine::GameObject::Find("img" + std::to_string(i))->SetActive(i % 2 == 0);
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(shown(("img" + std::to_string(i)).c_str()), i > c.hiddenUpTo)
                << "MaxLevel " << c.maxLevel << " img" << i;
        }
    }
}

TEST_F(AllGUITest, MapSceneTakesTheRunStateSwitches) {
    // The run state says off while the store says on for sound, so the result shows which of the
    // two a map scene follows.
    GlobalEngine::soundEnable = false;
    GlobalEngine::musicEnable = false;
    Settings::SetInt("Sound", 1);  // a map scene does not read the store for sound
    AllGUI& front = started("Sea");
    EXPECT_EQ(front.currentState, State::InGame);
    EXPECT_TRUE(shown("soundoff"));
    EXPECT_FALSE(shown("soundon"));
    EXPECT_EQ(music->transform().localPosition(), engine::Vec3(0, -10000, 0));
    EXPECT_TRUE(musicAudio->mute);
    EXPECT_FALSE(shown("heli_sound"));
}

TEST_F(AllGUITest, MusicSwitchedOffStaysOffAfterARestart) {
    started("main menu");
    gui->SettingMusic();
    // A restart: the run state starts over, the store keeps its values.
    GlobalEngine::resetClassState();
    EXPECT_TRUE(GlobalEngine::musicEnable);
    // The main menu reads the stored 0 back into the run state, and the map scene started
    // afterwards takes it from there.
    started("main menu");
    EXPECT_FALSE(GlobalEngine::musicEnable);
    EXPECT_TRUE(musicAudio->mute);
    EXPECT_FALSE(musicAudio->enabled());
    EXPECT_TRUE(shown("musicoff"));
    EXPECT_FALSE(shown("musicon"));
    started("Sea");
    EXPECT_TRUE(musicAudio->mute);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Settings::GetInt("Music", -1), 0);
}

// Without a stored FirstRun the start panel leads to the guide and time stays frozen. TapToPlay
// stores FirstRun as 1, which is why other tests set that key to skip the guide.
TEST_F(AllGUITest, FirstRunShowsTheGuideAndWaitsForTapToPlay) {
    started("Sea");
    gui->objfuntion();
    EXPECT_TRUE(shown("guidePannel"));
    EXPECT_FALSE(shown("objpanel"));
    EXPECT_EQ(Time::timeScale(), 0);
    gui->TapToPlay();
    EXPECT_EQ(Settings::GetInt("FirstRun"), 1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(shown("guidePannel"));
}

TEST_F(AllGUITest, PlayResumesOneAndAHalfSecondsOfGameTimeAfterTheTap) {
    Settings::SetInt("FirstRun", 1);
    started("Sea");
    // A map scene already starts in InGame, so another state is set to make the change by the
    // delayed resume visible.
    gui->currentState = State::PreState;
    frames(120);  // frozen: the delayed resume waits
    EXPECT_FALSE(engine::Log::contains("Resume"));
    gui->objfuntion();
    EXPECT_EQ(Time::timeScale(), 1);
    // The two waits bracket the delay: nothing after 1.0 second of game time, exactly one resume
    // by 1.3 seconds.
    gameSeconds(1.0f);
    EXPECT_FALSE(engine::Log::contains("Resume"));
    gameSeconds(0.3f);
    EXPECT_EQ(engine::Log::count("Resume"), 1);
    EXPECT_EQ(gui->currentState, State::InGame);
    EXPECT_TRUE(shown("pausebutton"));
    EXPECT_TRUE(shown("guibuttons"));
    EXPECT_TRUE(indicator->enabled());
    EXPECT_TRUE(touch->enabled());
    EXPECT_TRUE(pauseTexture->enabled());
}

TEST_F(AllGUITest, PauseFreezesAndSwitchesControlsOffResumeUndoesIt) {
    started("Sea");
    Time::setTimeScale(1);
    // The audio has to be playing beforehand, or there would be nothing for the pause to hold and
    // the resume to continue.
    playerAudio->Play();
    gui->PressedPause();
    EXPECT_EQ(gui->currentState, State::Pause);
    EXPECT_EQ(anchorX("UI Root/Camera/Pause"), 0);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(indicator->enabled());
    EXPECT_TRUE(playerAudio->isPaused());
    EXPECT_FALSE(touch->enabled());
    EXPECT_FALSE(pauseTexture->enabled());
    gui->PressedResumePause();
    EXPECT_EQ(gui->currentState, State::InGame);
    EXPECT_EQ(anchorX("UI Root/Camera/Pause"), 2000);  // parked, whichever control resumed
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(playerAudio->isPlaying());
    EXPECT_TRUE(touch->enabled());
}

// The exit dialog and the pause dialog share State::Pause, so only the anchors tell which one is
// open. At 1234 the pause dialog is neither open at 0 nor parked at 2000: the handler did not move
// it.
TEST_F(AllGUITest, InMissionExitDialogPausesTheMissionAndNoPlaysOn) {
    started("Sea");
    Time::setTimeScale(1);
    playerAudio->Play();
    gui->PressedExit1();
    EXPECT_EQ(gui->currentState, State::Pause);
    EXPECT_EQ(anchorX("UI Root/Camera/Exit Game1"), 0);
    EXPECT_EQ(anchorX("UI Root/Camera/Pause"), 1234);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(indicator->enabled());
    gui->PressedNoExitGame1();
    EXPECT_EQ(gui->currentState, State::InGame);
    EXPECT_FALSE(shown("exitpanel"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(touch->enabled());
    EXPECT_TRUE(indicator->enabled()) << "the crosshair is back";
    EXPECT_TRUE(playerAudio->isPlaying());
}

TEST_F(AllGUITest, BackKeyClosesTheInMissionExitDialogWithoutThePauseDialog) {
    started("Sea");
    Time::setTimeScale(1);
    gui->PressedExit1();
    // The state alone does not say which dialog is open, so the back key has to close this one and
    // also leave the pause dialog parked.
    pressBack(*gui);
    EXPECT_EQ(gui->currentState, State::InGame);
    EXPECT_EQ(anchorX("UI Root/Camera/Exit Game1"), 2000);
    EXPECT_EQ(anchorX("UI Root/Camera/Pause"), 2000);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(indicator->enabled());
}

// The delayed resume runs in the menu too, but there it must not switch the state to InGame as it
// does in a map scene.
TEST_F(AllGUITest, MainMenuDelayedResumeKeepsTheMenuScreen) {
    AllGUI& front = started("main menu");
    Time::setTimeScale(1);
    gameSeconds(1.3f);
    EXPECT_EQ(engine::Log::count("Resume"), 1);
    EXPECT_EQ(front.currentState, State::MainMenu);
}

TEST_F(AllGUITest, BackKeyActsOnTheCurrentState) {
    struct Case {
        State before;
        State after;
        // Checks what the back key must change besides the state; it gets the fixture so that it
        // can read the anchors.
        std::function<bool(AllGUITest&)> effect;
    };
    const std::vector<Case> cases{
        {State::MainMenu, State::Exit, [](AllGUITest&) { return shown("exitpanel"); }},
        {State::Exit, State::MainMenu,
         [](AllGUITest& t) {
             return t.anchorX("Exit Game") == 2000 && t.anchorX("MainMenu") == 0;
         }},
        {State::LevelSelect, State::MainMenu,
         [](AllGUITest& t) { return t.anchorX("SelectLevel") == 2000; }},
        {State::InGame, State::Pause, [](AllGUITest&) { return Time::timeScale() == 0; }},
        {State::Pause, State::InGame, [](AllGUITest&) { return Time::timeScale() == 1; }},
        {State::Fail, State::MainMenu,
         [](AllGUITest&) { return !shown("leevelfailed") && Time::timeScale() == 1; }},
        {State::MissionBriefing, State::LevelSelect,
         [](AllGUITest& t) {
             return t.anchorX("Mission7Briefing") == 2000 && t.anchorX("SelectLevel") == 0;
         }},
    };
    for (const Case& c : cases) {
        started("Sea");
        // Hidden first, so that finding it shown in the MainMenu case proves the back key opened
        // it.
        engine::GameObject::Find("exitpanel")->SetActive(false);
        // The state is forced without running the handler that normally leads to it, so each case
        // tests the back key alone.
        gui->currentState = c.before;
        pressBack(*gui);
        EXPECT_EQ(gui->currentState, c.after) << static_cast<int>(c.before);
        EXPECT_TRUE(c.effect(*this)) << static_cast<int>(c.before);
        frames(1);  // carries out a scene load the handler asked for
    }
}

TEST_F(AllGUITest, BackKeyDoesNothingWhileASequenceOrClearScreenRuns) {
    for (State state : {State::Complete, State::SequenceScreen, State::PreState}) {
        started("Sea");
        // A running clock makes a wrongly triggered pause visible, since pausing would set the
        // scale to 0.
        Time::setTimeScale(1);
        gui->currentState = state;
        pressBack(*gui);
        EXPECT_EQ(gui->currentState, state);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(anchorX("UI Root/Camera/Pause"), 1234);
        EXPECT_EQ(engine.activeSceneName(), "Sea");
    }
}

// The run's progress becomes the larger of its old value and mission + 1, but does not pass 30.
// The store takes that result + 1 unless it already holds more. Mission 5 with progress 3 gives 6
// and stores 7; mission 1 with progress 3 and 20 stored keeps both, since 3 + 1 is below 20.
TEST_F(AllGUITest, ClearingAMissionRaisesTheProgressAndNeverLowersTheStoredValue) {
    struct Case {
        int mission, maxLevel, stored, expectedMax, expectedStored;
    };
    // The last two: a map entered without the main menu (no mission chosen, no progress
    // loaded), and a stored value above the run's.
    for (const Case c : {Case{5, 3, 3, 6, 7}, Case{2, 10, 10, 10, 11}, Case{30, 30, 30, 30, 31},
                         Case{0, 0, 10, 1, 10}, Case{1, 3, 20, 3, 20}}) {
        playing();
        GlobalEngine::currentScene = c.mission;
        GlobalEngine::maxLevel = c.maxLevel;
        Settings::SetInt("MaxLevel", c.stored);
        gui->MissionClear();
        EXPECT_EQ(gui->currentState, State::PreState);
        // The progress is raised about one second of game time after MissionClear; the waits of
        // 0.9 and 0.2 seconds check both sides of that moment.
        gameSeconds(0.9f);
        EXPECT_EQ(GlobalEngine::maxLevel, c.maxLevel);
        gameSeconds(0.2f);
        EXPECT_EQ(GlobalEngine::maxLevel, c.expectedMax) << "mission " << c.mission;
        EXPECT_EQ(Settings::GetInt("MaxLevel"), c.expectedStored) << "mission " << c.mission;
        EXPECT_EQ(gui->currentState, State::Complete);
        EXPECT_FALSE(indicator->enabled());
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(AllGUITest, StoredProgressThatOpensNoMapIsReportedAndStartsFresh) {
    // Zero and negative values are replaced by 3. INT_MIN covers the lowest value, where
    // subtracting anything would overflow.
    for (const int stored : {0, -4, INT_MIN}) {
        engine::Log::clear();
        Settings::SetInt("MaxLevel", stored);
        started("main menu");
        EXPECT_EQ(Settings::GetInt("MaxLevel"), 3) << stored;
        EXPECT_EQ(GlobalEngine::maxLevel, 3) << stored;
        EXPECT_TRUE(engine::Log::contains("opens no map")) << stored;
        // The log is cleared so that the second start is judged alone; it finds the repaired 3 and
        // has nothing to report.
        engine::Log::clear();
        started("main menu");
        EXPECT_FALSE(engine::Log::contains("opens no map")) << "reported once";
    }
    engine::Log::clear();
    Settings::DeleteKey("MaxLevel");
    started("main menu");
    EXPECT_EQ(Settings::GetInt("MaxLevel"), 3);
    EXPECT_FALSE(engine::Log::contains("opens no map")) << "a fresh install is no fault";
}

TEST_F(AllGUITest, FailShowsTheFailedScreenAndAsksForAnInterstitial) {
    playing();
    // No ad manager: the request is reported, the sequence runs on.
    engine::GameObject::Find("UI Root")->SendMessage("MissionFail");
    EXPECT_EQ(gui->currentState, State::PreState);
    EXPECT_TRUE(shown("leevelfailed"));
    EXPECT_FALSE(shown("heli_sound"));
    EXPECT_TRUE(engine::Log::contains("AdManager"));
    // The failed screen is up at once, but the state stays PreState for about five seconds of game
    // time and only then becomes Fail.
    gameSeconds(4.9f);
    EXPECT_EQ(gui->currentState, State::PreState);
    gameSeconds(0.2f);
    EXPECT_EQ(gui->currentState, State::Fail);
    EXPECT_FALSE(indicator->enabled());
}

TEST_F(AllGUITest, ScreenHandlersLoadScenesAndSetTheState) {
    struct Case {
        void (*handler)(AllGUI&);
        const char* scene;
        State state;
    };
    // Leaving through the in-mission exit dialog loads the main menu like the other menu buttons,
    // but it leaves the old object's state at InGame.
    const Case cases[] = {
        Case{[](AllGUI& o) { o.PressedReplayPause(); }, "Sea", State::InGame},
        Case{[](AllGUI& o) { o.PressedMenuPause(); }, "main menu", State::MainMenu},
        Case{[](AllGUI& o) { o.PressedReplayLevelFailed(); }, "Sea", State::InGame},
        Case{[](AllGUI& o) { o.PressedMenuLevelFailed(); }, "main menu", State::MainMenu},
        Case{[](AllGUI& o) { o.PressedReplayLevelClear(); }, "Sea", State::InGame},
        Case{[](AllGUI& o) { o.PressedMenuLevelClear(); }, "main menu", State::MainMenu},
        Case{[](AllGUI& o) { o.PressedYesExitGame1(); }, "main menu", State::InGame}};
    for (const Case& c : cases) {
        started("Sea");
        // The handler sets the state on this object at once, while the scene changes only in the
        // next frame. The state is therefore checked before that frame runs.
        AllGUI* before = gui;
        c.handler(*gui);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(before->currentState, c.state);
        frames(1);
        EXPECT_EQ(engine.activeSceneName(), c.scene);
    }
}

TEST_F(AllGUITest, NextLevelOnlySwapsTwoObjects) {
    started("Sea");
    // A scale that is neither 0 nor 1 shows that the handler leaves time alone: one that froze or
    // resumed the game would change it.
    Time::setTimeScale(0.5f);
    gui->currentState = State::Complete;
    engine::GameObject::Find("Level2mission")->SetActive(false);
    gui->PressedNextLevelLevelClear();
    EXPECT_FALSE(shown("leevelcomplete"));
    EXPECT_TRUE(shown("Level2mission"));
    EXPECT_EQ(gui->currentState, State::InGame);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(AllGUITest, SoundSwitchIsStoredShowsItsFaceAndTwiceReturnsToOn) {
    started("main menu");
    // Each call flips the switch, stores it and swaps the two button faces. The music object stays
    // where it is until a scene start applies the new value.
    gui->SettingSound();
    EXPECT_FALSE(GlobalEngine::soundEnable);
    EXPECT_EQ(Settings::GetInt("Sound"), 0);
    EXPECT_TRUE(shown("soundoff"));
    EXPECT_FALSE(shown("soundon"));
    EXPECT_EQ(music->transform().localPosition(), engine::Vec3(0, 0, 0))
        << "heard from the next scene start on";
    gui->SettingSound();
    EXPECT_EQ(Settings::GetInt("Sound"), 1);
    EXPECT_TRUE(shown("soundon"));
    EXPECT_FALSE(shown("soundoff"));
}

TEST_F(AllGUITest, MusicSwitchIsStoredSilencesTheMusicAndShowsItsFace) {
    started("main menu");
    // Unlike the sound switch, this one takes effect at once by disabling the music's audio
    // component, and a second call enables it again.
    gui->SettingMusic();
    EXPECT_FALSE(GlobalEngine::musicEnable);
    EXPECT_EQ(Settings::GetInt("Music", -1), 0);
    EXPECT_FALSE(musicAudio->enabled());
    EXPECT_TRUE(shown("musicoff"));
    EXPECT_FALSE(shown("musicon"));
    gui->SettingMusic();
    EXPECT_EQ(Settings::GetInt("Music", -1), 1);
    EXPECT_TRUE(musicAudio->enabled());
    EXPECT_FALSE(musicAudio->mute);
    EXPECT_TRUE(shown("musicon"));
    EXPECT_FALSE(shown("musicoff"));
}

TEST_F(AllGUITest, StoreButtonsOfTheFrontEndOpenNothing) {
    // The platform system records opened addresses, so an empty list means something only when it
    // is installed. The log lines prove that both handlers ran.
    engine::installPlatform(engine);
    started("main menu");
    gui->PressedMore();
    gui->PressedRate();
    EXPECT_TRUE(engine::Log::contains("More button Pressed"));
    EXPECT_TRUE(engine::Log::contains("Rate button Pressed"));
    EXPECT_TRUE(engine::PlatformSystem::current()->openedURLs().empty());
}

TEST_F(AllGUITest, ExitDialogOfTheMainMenu) {
    started("main menu");
    gui->PressedExitMainMenu();
    EXPECT_EQ(gui->currentState, State::Exit);
    EXPECT_TRUE(shown("exitpanel"));
    EXPECT_EQ(anchorX("Exit Game"), 0);
    gui->PressedNoExitGame();
    EXPECT_EQ(gui->currentState, State::MainMenu);
    EXPECT_EQ(anchorX("Exit Game"), 2000);
    EXPECT_EQ(anchorX("MainMenu"), 0);
    // Closing parked the dialog at 2000, so opening it again has to move it back to 0 and not
    // merely activate the panel.
    gui->PressedExitMainMenu();
    EXPECT_EQ(anchorX("Exit Game"), 0) << "a second opening brings the dialog back on screen";
    gui->PressedYesExitGame();
    // Quitting only sets a request on the engine, so the test can read it and carry on.
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(AllGUITest, AMissingPanelStopsTheHandlerAtThatStep) {
    started("Sea");
    Time::setTimeScale(1);
    engine::Destroy(engine::GameObject::Find("pausepanel"));
    // A frame runs between the destruction and the message, so the handler meets a panel that is
    // already gone.
    frames(1);
    engine::GameObject::Find("UI Root")->SendMessage("pausesetup");
    // Freezing time and hiding the pause button come before the missing panel in the handler's
    // order, so they still happen. The error ends the handler there and is logged; it does not
    // reach the test.
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(shown("pausebutton"));
    EXPECT_TRUE(shown("touchablecontrol")) << "steps after the missing panel do not run";
    EXPECT_TRUE(engine::Log::contains("MissingReference"));
}

}  // namespace
