#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// The front end: main menu, map selection and briefings, pause, exit dialogs, first-run guide,
/// mission-failed and mission-clear screens, the back key, the sound and music switches and the
/// progress raised by a mission clear. One sits in the main menu and on "UI Root" of every map.
class AllGUI : public engine::Component {
  public:
    /// The screen the front end shows.
    enum class GameState : int {
        MainMenu = 0,
        Exit = 1,
        LevelSelect = 2,
        InGame = 3,
        Pause = 4,
        Fail = 5,
        Complete = 6,
        SequenceScreen = 7,
        MissionBriefing = 8,
        PreState = 9,
    };

    /// Panel shown while a map scene waits at its start.
    engine::Ref<engine::GameObject> objpanel;
    /// First-run guide panel.
    engine::Ref<engine::GameObject> guidePannel;
    /// Exit confirmation dialog.
    engine::Ref<engine::GameObject> exitpanel;
    /// The AllGUI whose start hook ran last.
    static inline engine::Ref<AllGUI> instance;
    /// In-mission on-screen buttons.
    engine::Ref<engine::GameObject> guibuttons;
    /// Health bar.
    engine::Ref<engine::GameObject> healthbar;
    /// Secondary in-mission controls.
    engine::Ref<engine::GameObject> subcontrolss;
    /// The on-screen touch controls.
    engine::Ref<engine::GameObject> touchablecontrol;
    /// The pause button.
    engine::Ref<engine::GameObject> pausebutton;
    /// The pause screen.
    engine::Ref<engine::GameObject> pausepanel;
    /// The mission-clear screen.
    engine::Ref<engine::GameObject> leevelcomplete;
    /// The mission-failed screen.
    engine::Ref<engine::GameObject> leevelfailed;
    /// Sound switch face shown while sound is on.
    engine::Ref<engine::GameObject> soundon;
    /// Sound switch face shown while sound is off.
    engine::Ref<engine::GameObject> soundoff;
    /// Music switch faces shown while music is on and off (optional: scenes without a music
    /// switch leave them unset).
    engine::Ref<engine::GameObject> musicon, musicoff;
    /// Object carrying the gunship's sound.
    engine::Ref<engine::GameObject> heli_sound;
    /// Set by the remaining-enemy counter on mission clear; nothing reads it.
    static inline bool unlockimg2 = false;
    /// Lock images of the map selection.
    engine::Ref<engine::GameObject> img1, img2, img3, img4, img5, img6, img7, img8, img9, img10;
    /// The main-menu panel.
    engine::Ref<engine::GameObject> menupanel;
    /// Mission panels of the map selection.
    engine::Ref<engine::GameObject> Level1mission, Level2mission, Level3mission, Level4mission,
        Level5mission, Level6mission, Level7mission, Level8mission, Level9mission, Level10mission;
    /// The map-selection panel.
    engine::Ref<engine::GameObject> levelselectpanel;
    /// Loading animation shown before the map selection.
    engine::Ref<engine::GameObject> loadingSequence;
    /// Briefing objects of the difficulty groups 6 to 10.
    engine::Ref<engine::GameObject> missionbreifing10easy, missionbreifing10medium,
        missionbreifing10hard, missionbreifing9easy, missionbreifing9medium, missionbreifing9hard,
        missionbreifing8easy, missionbreifing8hard, missionbreifing8medium, missionbreifing7easy,
        missionbreifing7medium, missionbreifing7hard, missionbreifing6Easy, missionbreifing6Medium,
        missionbreifing6hard;
    /// The current screen.
    GameState currentState = GameState::MainMenu;

    void Start() override;
    void Update() override;

    // Entry points of other components.
    /// All ammunition spent: starts the fail sequence and asks for an interstitial.
    void MissionFail();
    /// No enemy left: starts the clear sequence that raises the progress.
    void MissionClear();
    /// Does nothing (called by the player's damage handling).
    void playeroff();

    // Flow handlers bound to buttons.
    /// Leaves the start panel (returning player) or shows the guide (first run).
    void objfuntion();
    /// Taps through the guide: starts play and remembers the first run.
    void TapToPlay();
    /// Freezes play behind the pause panel.
    void pausesetup();
    /// Pauses the mission behind the pause panel.
    void PressedPause();
    /// Pauses the mission behind the in-mission exit dialog (the back key closes it).
    void PressedExit1();
    /// Resumes the mission: both in-mission dialogs go off screen (the main menu's delayed call
    /// keeps the menu's screen).
    void PressedResumePause();
    /// Switches the touch controls and the legacy pause button on.
    void EnableGUIandControl();
    /// Does nothing.
    void DisableGUIandControl();
    /// Opens the main-menu exit dialog.
    void PressedExitMainMenu();
    /// Closes the main-menu exit dialog.
    void PressedNoExitGame();
    /// Quits the application.
    void PressedYesExitGame();
    /// Closes the in-mission exit dialog and plays on.
    void PressedNoExitGame1();
    /// Leaves the mission for the main menu.
    void PressedYesExitGame1();
    /// Replays the mission from the pause screen.
    void PressedReplayPause();
    /// Leaves for the main menu from the pause screen.
    void PressedMenuPause();
    /// Replays the mission from the failed screen.
    void PressedReplayLevelFailed();
    /// Leaves for the main menu from the failed screen.
    void PressedMenuLevelFailed();
    /// Swaps the clear screen for the second mission panel.
    void PressedNextLevelLevelClear();
    /// Replays the mission from the clear screen.
    void PressedReplayLevelClear();
    /// Leaves for the main menu from the clear screen.
    void PressedMenuLevelClear();

    // Level select and briefing.
    /// Opens the map selection behind the loading sequence.
    void PressedPlayMainMenu();
    /// Goes back to the main menu scene from the selection.
    void pressedbackMainmenu();
    /// Slides the selection away and the main menu back.
    void PressedBackSelectLevel();
    /// Opens the briefing of the map named by obj when the progress has unlocked it.
    void SelectLevel(engine::GameObject* obj);
    /// Slides the briefing obj away and the selection back.
    void PressedBackMissionBriefing(engine::GameObject* obj);
    /// Slides every briefing away and the selection back.
    void PressedBackMissionBriefing1();
    /// Starts the mission named by obj through the "Loading" scene.
    void PressedPlayMissionBriefing(engine::GameObject* obj);
    /// Mission panel switches of the selection.
    void level1();
    void level2();
    void level3();
    void level4();
    void level5();
    void level6();
    void level7();
    void level8();
    void level9();
    void level10();
    /// Back from a mission panel to the selection.
    void backlevelpanel();
    /// Hides the second mission panel.
    void mission2setup();
    /// Difficulty group switches (selectionlevel is group 7).
    void selectionlevel();
    void selectionlevel6();
    void selectionlevel8();
    void selectionlevel9();
    void selectionlevel10();

    // Sound, music and store links.
    /// Flips the sound switch, stores it and shows its face.
    void SettingSound();
    /// Flips the music switch, stores it, switches the music source and shows its face.
    void SettingMusic();
    /// The "more apps" button (opens nothing).
    void PressedMore();
    /// The "rate" button (opens nothing).
    void PressedRate();

    // Timed sequences.
    /// Shows the failed screen and, 5 s later, the Fail state.
    engine::Task Fail();
    /// Raises the progress 1 s after a mission clear.
    engine::Task Clear();
    /// Shows the loading sequence, waits delayTime seconds (next frame when 0), opens the
    /// map selection.
    engine::Task CallSelectLevelFunc(float delayTime);

    /// Last selected map number.
    int selectedLevel() const { return sellevel; }

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<AllGUI>& t);

  private:
    static void bootstrapProgress();
    void startMainMenu();
    void applyMusic();
    static void showSwitch(const engine::Ref<engine::GameObject>& onFace,
                           const engine::Ref<engine::GameObject>& offFace, bool on);
    void startMapScene();
    void pauseMission(const char* dialogPath);
    static void resumeMission();
    void showMissionPanel(int panel);
    void showDifficultyGroup(int group);
    static void reload();

    engine::Ref<engine::GameObject> auidoListen;
    int sellevel = 0;
};

}  // namespace game
