/*
 * Runs the front end of the main menu and the map scenes: dialogs, pause and resume, mission
 * results, map selection and the sound and music switches. Start freezes time, repairs the stored
 * progress and sets up the menu or a map according to the active scene's name. After that
 * currentState records which screen is open: button handlers and coroutines move it, and Update
 * reads it to decide what the back key does. Panels change either through SetActive or by moving
 * their spring anchor. Values that outlast a scene live in GlobalEngine, and those that outlast
 * the run in StoreKeys.
 */
#include "game/frontend/AllGUI.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/touch/TouchController.h"
#include "game/ads/AdManager.h"
#include "game/frontend/MissionTable.h"
#include "game/frontend/SpringAnchor.h"
#include "game/state/GlobalEngine.h"
#include "game/state/SceneLookup.h"
#include "game/state/StoreKeys.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Time;

// Used both to load the menu and to recognise it in Start and PressedResumePause, so it must equal
// the scene's name exactly.
constexpr const char* kMainMenuScene = "main menu";
constexpr const char* kLoadingScene = "Loading";
constexpr float kResumeDelay = 1.2f;
constexpr float kFailScreenWait = 5;
constexpr float kClearWait = 1;
constexpr int kFreshProgress = 3;
// The map selection opens at the next frame: the main menu is frozen at time scale 0, where a
// wait in game time would keep the player on the loading animation.
constexpr float kSelectLevelWait = 0;
const engine::Vec3 kListenerHeard{0, 0, 0};
// Sound off moves the "Music Audio" object 10000 units down in its local space instead of changing
// a volume. The music source sits on that same object and moves along with it; music has its own
// switch in applyMusic.
const engine::Vec3 kListenerAway{0, -10000, 0};

// The reference must be set. Where a scene may leave one empty the caller tests it first, as
// startMainMenu does for the lock images.
void show(const Ref<GameObject>& object) {
    object->SetActive(true);
}
void hide(const Ref<GameObject>& object) {
    object->SetActive(false);
}

// The component is found by a name string, the same one registerEnemyTypes gives Indicator, so a
// rename has to touch both places.
void setIndicatorEnabled(bool enabled) {
    requireComponentNamed("Player", "Indicator").setEnabled(enabled);
}

// Pauses rather than stops, so that playAudioOn can later continue from the same position.
void pauseAudioOn(const char* path) {
    requireComponent<engine::AudioSource>(path, "AudioSource").Pause();
}

// Resumes a paused source where it stood, starts one that is not playing.
void playAudioOn(const char* path) {
    auto& source = requireComponent<engine::AudioSource>(path, "AudioSource");
    // The paused test comes first so that a paused source is continued, not started again. A
    // source that is already playing matches neither test and is left alone.
    if (source.isPaused())
        source.UnPause();
    else if (!source.isPlaying())
        source.Play();
}

// Touch steering and the on-screen pause button are switched together, so neither reacts while a
// dialog is open.
void setGuiAndControlEnabled(bool enabled) {
    requireComponent<engine::TouchController>("_Touch Controller", "TouchController")
        .setEnabled(enabled);
    requireComponent<engine::ScreenTexture>("GUI/pause", "ScreenTexture").setEnabled(enabled);
}

}  // namespace

// Time is frozen first and released by the scheduled resume. The progress repair must come before
// the branch, because startMainMenu reads the stored value to decide which maps are open.
void AllGUI::Start() {
    hide(heli_sound);
    Time::setTimeScale(0);
    instance = this;
    // The method is named by a string, so the compiler will not notice if PressedResumePause is
    // renamed and this line is not.
    Invoke("PressedResumePause", kResumeDelay);
    bootstrapProgress();
    engine::Log::debug(std::to_string(StoreKeys::MaxLevel.get()));
    // Has to be found before either branch runs: both of them move this object, and applyMusic
    // takes the AudioSource from it.
    auidoListen = GameObject::Find("Music Audio");
    if (engine::SceneManager::activeSceneName() == kMainMenuScene)
        startMainMenu();
    else
        startMapScene();
}

// A fresh install (no progress stored) starts with the first three maps open; a stored value
// that opens no map is reported and treated the same way, so it cannot lock every map.
void AllGUI::bootstrapProgress() {
    // The optional tells a missing value from a stored 0. Both end up as 3, but only the stored
    // one is logged: nothing stored is silent, while 0 or -1 is reported as an error.
    const std::optional<int> stored = StoreKeys::MaxLevel.find();
    if (stored && *stored > 0)
        return;
    if (stored) {
        engine::Log::error("Stored \"MaxLevel\" " + std::to_string(*stored) +
                           " opens no map; progress starts as on a fresh install (" +
                           std::to_string(kFreshProgress) + ")");
    }
    StoreKeys::MaxLevel.set(kFreshProgress);
}

// Loads the stored settings and progress into GlobalEngine. Map scenes take the sound and music
// settings from there and do not read the store again.
void AllGUI::startMainMenu() {
    currentState = GameState::MainMenu;
    // Only a stored 1 counts as on; every other value means off.
    const bool soundOn = StoreKeys::Sound.get() == 1;
    GlobalEngine::soundEnable = soundOn;
    showSwitch(soundon, soundoff, soundOn);
    auidoListen->transform().setLocalPosition(soundOn ? kListenerHeard : kListenerAway);
    // The music switch is kept between runs like the sound switch.
    GlobalEngine::musicEnable = StoreKeys::Music.get() == 1;
    applyMusic();
    GlobalEngine::maxLevel = StoreKeys::MaxLevel.get();
    engine::Log::debug(std::to_string(GlobalEngine::maxLevel));
    // Map k + 2 opens with lock image k, so images 1 .. M - 2 are unlocked.
    const int unlocked = GlobalEngine::maxLevel - 2;
    // At the fresh progress of 3 unlocked is 1, so the method returns here and the lock images
    // stay as the scene set them.
    if (unlocked < 2)
        return;
    const std::array<Ref<GameObject>*, 10> locks{&img1, &img2, &img3, &img4, &img5,
                                                 &img6, &img7, &img8, &img9, &img10};
    // A selection with fewer maps leaves the lock images it has no use for unset.
    for (int i = 0; i < static_cast<int>(locks.size()); ++i) {
        // Index i stands for image i + 1. With progress 5, unlocked is 3: at i = 2 the test 3 > 3
        // is false and image 3 is hidden, at i = 3 the test 4 > 3 is true and image 4 stays
        // visible. From progress 12 on, every lock that is set is hidden.
        if (*locks[i])
            (*locks[i])->SetActive(i + 1 > unlocked);
    }
}

// Takes the settings from GlobalEngine, so a switch changed in the menu carries over into the
// mission.
void AllGUI::startMapScene() {
    currentState = GameState::InGame;
    const bool soundOn = GlobalEngine::soundEnable;
    auidoListen->transform().setLocalPosition(soundOn ? kListenerHeard : kListenerAway);
    showSwitch(soundon, soundoff, soundOn);
    applyMusic();
}

// Maps the back key to the button that would leave the current screen. The state is moved before
// the handler is called, so a handler that sets currentState itself has the last word.
void AllGUI::Update() {
    if (!engine::Input::backKeyUp())
        return;
    switch (currentState) {
        case GameState::MainMenu:
            currentState = GameState::Exit;
            PressedExitMainMenu();
            break;
        case GameState::Exit:
            currentState = GameState::MainMenu;
            PressedNoExitGame();
            break;
        case GameState::LevelSelect:
            currentState = GameState::MainMenu;
            PressedBackSelectLevel();
            break;
        case GameState::InGame:
            currentState = GameState::Pause;
            PressedPause();
            break;
        case GameState::Pause:
            currentState = GameState::InGame;
            PressedResumePause();
            break;
        case GameState::Fail:
            currentState = GameState::MainMenu;
            PressedMenuLevelFailed();
            break;
        // PressedBackMissionBriefing1 does not touch currentState, so the assignment here is what
        // returns the back key to the map selection.
        case GameState::MissionBriefing:
            currentState = GameState::LevelSelect;
            PressedBackMissionBriefing1();
            break;
        // These screens ignore the back key. PreState covers the waits inside Fail and Clear, and
        // SequenceScreen the loading animation, so no dialog can open over a change that is still
        // under way.
        case GameState::Complete:
        case GameState::SequenceScreen:
        case GameState::PreState:
            break;
    }
}

// PreState blocks the back key until Fail has finished its wait. The ad is requested here, without
// waiting for the coroutine to end.
void AllGUI::MissionFail() {
    currentState = GameState::PreState;
    StartCoroutine(Fail());
    AdManager::_Instance->ShowInterstitial();
}

void AllGUI::MissionClear() {
    currentState = GameState::PreState;
    StartCoroutine(Clear());
}

void AllGUI::playeroff() {}

engine::Task AllGUI::Fail() {
    hide(heli_sound);
    show(leevelfailed);
    co_await engine::WaitForSeconds(kFailScreenWait);
    show(leevelfailed);
    setIndicatorEnabled(false);
    // From here on the back key leads to the main menu through PressedMenuLevelFailed.
    currentState = GameState::Fail;
}

// Saves the progress after a won mission. PressedPlayMissionBriefing set currentScene before the
// mission was loaded, and this is where that number is used.
engine::Task AllGUI::Clear() {
    co_await engine::WaitForSeconds(kClearWait);
    setIndicatorEnabled(false);
    const int mission = GlobalEngine::currentScene;
    // The inner max keeps an old mission from lowering progress, and the min stops at the last
    // map. Clearing mission 4 with progress 4 gives max(5, 4) = 5, as long as kHighestMap is not
    // lower; clearing mission 2 with progress 5 leaves 5.
    GlobalEngine::maxLevel = std::min(std::max(mission + 1, GlobalEngine::maxLevel), kHighestMap);
    // The stored progress ends one above the run's; a map entered without the main menu has
    // no progress loaded, so a clear there never lowers what the store holds. One write, so no
    // lower value is ever stored in between.
    StoreKeys::MaxLevel.set(std::max(StoreKeys::MaxLevel.get(), GlobalEngine::maxLevel + 1));
    pauseAudioOn("Player");
    pauseAudioOn("Music Audio");
    currentState = GameState::Complete;
}

// FirstRun is 1 once the player has tapped through the guide. Then the panels are closed and time
// runs; before that the guide replaces the objective panel and the time scale is left as it is.
void AllGUI::objfuntion() {
    if (StoreKeys::FirstRun.get() == 1) {
        hide(leevelfailed);
        hide(pausepanel);
        hide(objpanel);
        hide(guidePannel);
        Time::setTimeScale(1);
    } else {
        hide(objpanel);
        show(guidePannel);
    }
}

void AllGUI::TapToPlay() {
    Time::setTimeScale(1);
    // Must be stored before objfuntion is called, which reads it back and would otherwise show the
    // guide again.
    StoreKeys::FirstRun.set(1);
    objfuntion();
}

// Pauses by switching objects off and on, without a sliding dialog. Unlike pauseMission it leaves
// the audio sources and currentState alone. PressedResumePause brings back the pause button, the
// health bar and the other buttons.
void AllGUI::pausesetup() {
    Time::setTimeScale(0);
    hide(heli_sound);
    hide(pausebutton);
    show(pausepanel);
    hide(touchablecontrol);
    hide(subcontrolss);
    hide(healthbar);
    hide(guibuttons);
    Time::setTimeScale(0);
}

// The exit dialog pauses the mission as the pause dialog does, so the back key closes it and
// resumes play instead of stacking the pause dialog over it.
void AllGUI::pauseMission(const char* dialogPath) {
    setSpringAnchor(dialogPath, kPanelOnScreen);
    setIndicatorEnabled(false);
    Time::setTimeScale(0);
    pauseAudioOn("Player");
    pauseAudioOn("Music Audio");
    setGuiAndControlEnabled(false);
    // The state is written to the AllGUI on "UI Root", looked up by path, and not simply to this
    // object. It is that component's Update that will then treat the back key as resume.
    requireComponent<AllGUI>("UI Root", "AllGUI").currentState = GameState::Pause;
}

// Undoes pauseMission's freeze: time runs, the crosshair, the gunship's sound and the music are
// back.
void AllGUI::resumeMission() {
    Time::setTimeScale(1);
    setIndicatorEnabled(true);
    // With music off the music source stays disabled and muted, since applyMusic set it so and
    // nothing here changes that. Touch controls are not restored here; both callers follow up with
    // EnableGUIandControl.
    playAudioOn("Player");
    playAudioOn("Music Audio");
}

void AllGUI::PressedPause() {
    pauseMission("UI Root/Camera/Pause");
}

void AllGUI::PressedExit1() {
    pauseMission("UI Root/Camera/Exit Game1");
}

// Ends a pause whether pausesetup or pauseMission began it. Start also schedules it, so it has to
// work when no dialog is open.
void AllGUI::PressedResumePause() {
    // The pause and exit dialogs go back off screen however play resumes (the back key runs only
    // this); scenes without them (the main menu's delayed resume) have nothing to park.
    for (const char* path : {"UI Root/Camera/Pause", "UI Root/Camera/Exit Game1"}) {
        if (engine::GameObject* dialog = engine::GameObject::Find(path))
            setSpringAnchor(*dialog, kPanelParked);
    }
    show(pausebutton);
    show(heli_sound);
    hide(pausepanel);
    // Back in flight the health display is shown again (the pause screen hides it).
    show(healthbar);
    show(guibuttons);
    hide(objpanel);
    resumeMission();
    engine::Log::debug("Resume");
    EnableGUIandControl();
    // The main menu runs the delayed resume too; it has no mission to return to.
    if (engine::SceneManager::activeSceneName() != kMainMenuScene)
        currentState = GameState::InGame;
}

void AllGUI::EnableGUIandControl() {
    setGuiAndControlEnabled(true);
}

void AllGUI::DisableGUIandControl() {}

// Reached from the button as well as from the back key, so it sets the state itself although
// Update has already done so.
void AllGUI::PressedExitMainMenu() {
    currentState = GameState::Exit;
    show(exitpanel);
    // "No" parks the dialog; opening it again brings it back on screen.
    setSpringAnchor("Exit Game", kPanelOnScreen);
}

// The dialog is only moved away and its object stays active, which is why opening it again has to
// set the anchor and not just call show.
void AllGUI::PressedNoExitGame() {
    currentState = GameState::MainMenu;
    setSpringAnchor("Exit Game", kPanelParked);
    setSpringAnchor("MainMenu", kPanelOnScreen);
}

void AllGUI::PressedYesExitGame() {
    engine::Platform::Quit();
}

void AllGUI::PressedNoExitGame1() {
    hide(exitpanel);
    resumeMission();
    EnableGUIandControl();
    currentState = GameState::InGame;
}

void AllGUI::PressedYesExitGame1() {
    engine::SceneManager::LoadScene(kMainMenuScene);
    // The exit dialog was opened at time scale 0, and the time scale is a global setting, so it is
    // put back to 1 on leaving.
    Time::setTimeScale(1);
}

// Loading the active scene by its own name starts the mission over. Each replay handler sets the
// time scale back to 1 before calling this.
void AllGUI::reload() {
    engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName());
}

void AllGUI::PressedReplayPause() {
    hide(pausepanel);
    Time::setTimeScale(1);
    reload();
    currentState = GameState::InGame;
}

void AllGUI::PressedMenuPause() {
    hide(pausepanel);
    Time::setTimeScale(1);
    engine::SceneManager::LoadScene(kMainMenuScene);
    currentState = GameState::MainMenu;
}

void AllGUI::PressedReplayLevelFailed() {
    show(heli_sound);
    hide(leevelfailed);
    Time::setTimeScale(1);
    reload();
    currentState = GameState::InGame;
}

void AllGUI::PressedMenuLevelFailed() {
    hide(leevelfailed);
    Time::setTimeScale(1);
    engine::SceneManager::LoadScene(kMainMenuScene);
    currentState = GameState::MainMenu;
}

void AllGUI::PressedNextLevelLevelClear() {
    hide(leevelcomplete);
    show(Level2mission);
    currentState = GameState::InGame;
}

void AllGUI::PressedReplayLevelClear() {
    show(heli_sound);
    hide(leevelcomplete);
    Time::setTimeScale(1);
    reload();
    currentState = GameState::InGame;
}

void AllGUI::PressedMenuLevelClear() {
    Time::setTimeScale(1);
    hide(leevelcomplete);
    engine::SceneManager::LoadScene(kMainMenuScene);
    currentState = GameState::MainMenu;
}

void AllGUI::PressedPlayMainMenu() {
    hide(menupanel);
    show(levelselectpanel);
    // Keeps the back key idle until CallSelectLevelFunc has put the selection on screen and set
    // LevelSelect.
    currentState = GameState::SequenceScreen;
    StartCoroutine(CallSelectLevelFunc(kSelectLevelWait));
}

// A delay of 0 or less waits for one frame, which still lets the loading animation appear before
// the selection replaces it. The state changes only after the wait, so the back key cannot close a
// selection that is not there yet.
engine::Task AllGUI::CallSelectLevelFunc(float delayTime) {
    show(loadingSequence);
    if (delayTime > 0)
        co_await engine::WaitForSeconds(delayTime);
    else
        co_await engine::NextFrame();
    hide(loadingSequence);
    currentState = GameState::LevelSelect;
    setSpringAnchor("SelectLevel", kPanelOnScreen);
}

void AllGUI::PressedBackSelectLevel() {
    currentState = GameState::MainMenu;
    setSpringAnchor("SelectLevel", kPanelParked);
    setSpringAnchor("MainMenu", kPanelOnScreen);
    // Opening the selection hid the menu panel; the main menu is whole again.
    show(menupanel);
}

void AllGUI::pressedbackMainmenu() {
    hide(levelselectpanel);
    show(menupanel);
    engine::SceneManager::LoadScene(kMainMenuScene);
}

// Opens the briefing of the map whose object was pressed. An object whose name gives no map number
// (0) leaves sellevel alone, so the map picked earlier is used again. With progress 3, pressing
// map 5 stores 5 and returns; pressing map 3 then stores 3 and opens its briefing.
void AllGUI::SelectLevel(GameObject* obj) {
    if (const int map = MissionTable::mapNumberOf(engine::require(obj, "selected map")->name()))
        sellevel = map;
    // No map chosen yet (sellevel 0) has no briefing to open either.
    if (sellevel == 0 || sellevel > GlobalEngine::maxLevel)
        return;
    // The negative sign sends the selection to the side opposite its usual parking place while the
    // briefing takes the screen. Both briefing back handlers bring it back with kPanelOnScreen.
    setSpringAnchor("SelectLevel", -kPanelParked);
    setSpringAnchor(MissionTable::briefingName(sellevel), kPanelOnScreen);
    currentState = GameState::MissionBriefing;
}

// For a button that knows its own panel: only the panel passed in is parked. The object is
// required, unlike in PressedBackMissionBriefing1, which takes none.
void AllGUI::PressedBackMissionBriefing(GameObject* obj) {
    setSpringAnchor(*engine::require(obj, "briefing panel"), kPanelParked);
    setSpringAnchor("SelectLevel", kPanelOnScreen);
}

// The back key has no panel to pass, so briefings 1 to 7 are all parked instead of keeping track
// of which one is open.
void AllGUI::PressedBackMissionBriefing1() {
    constexpr int kBriefingPanels = 7;
    for (int i = 1; i <= kBriefingPanels; ++i)
        setSpringAnchor(MissionTable::briefingName(i), kPanelParked);
    setSpringAnchor("SelectLevel", kPanelOnScreen);
}

// Records the mission before the loading scene starts, because Clear later reads currentScene to
// work out the new progress. A name without a mission number leaves the earlier value in place.
void AllGUI::PressedPlayMissionBriefing(GameObject* obj) {
    if (const int mission = MissionTable::missionNumberOf(engine::require(obj, "mission")->name()))
        GlobalEngine::currentScene = mission;
    Time::setTimeScale(1);
    engine::SceneManager::LoadScene(kLoadingScene);
    currentState = GameState::InGame;
}

// The panel number counts from 1 and must lie between 1 and 5: it is used as index panel - 1
// without a check, so 0 or 6 would read outside the array.
void AllGUI::showMissionPanel(int panel) {
    const std::array<Ref<GameObject>*, 5> panels{&Level1mission, &Level2mission, &Level3mission,
                                                 &Level4mission, &Level5mission};
    hide(levelselectpanel);
    show(*panels[panel - 1]);
}

void AllGUI::level1() {
    showMissionPanel(1);
}
void AllGUI::level2() {
    showMissionPanel(2);
}
void AllGUI::level3() {
    showMissionPanel(3);
}
void AllGUI::level4() {
    showMissionPanel(4);
}
void AllGUI::level5() {
    showMissionPanel(5);
}
// From here to level10 the five panels are used a second time: level n opens panel n - 5, so
// level7 shows the same panel as level2.
void AllGUI::level6() {
    showMissionPanel(1);
}
void AllGUI::level7() {
    showMissionPanel(2);
}
void AllGUI::level8() {
    showMissionPanel(3);
}
void AllGUI::level9() {
    showMissionPanel(4);
}
void AllGUI::level10() {
    showMissionPanel(5);
}

// Does not need to know which mission panel is open, since it hides all ten. For that reason every
// one of the ten references has to be set.
void AllGUI::backlevelpanel() {
    show(levelselectpanel);
    for (auto* panel :
         {&Level1mission, &Level2mission, &Level3mission, &Level4mission, &Level5mission,
          &Level6mission, &Level7mission, &Level8mission, &Level9mission, &Level10mission})
        hide(*panel);
}

void AllGUI::mission2setup() {
    hide(Level2mission);
}

// Shows the three difficulty objects of one mission and hides those of the others. For group 7 the
// first pass shows its three, then the second hides groups 10, 9, 8 and 6 in that order. A number
// that is not in the table shows nothing and hides everything.
void AllGUI::showDifficultyGroup(int group) {
    struct Group {
        int number;
        std::array<Ref<GameObject>*, 3> objects;
    };
    // The order the other groups are hidden in.
    const std::array<Group, 5> groups{{
        {10, {&missionbreifing10easy, &missionbreifing10medium, &missionbreifing10hard}},
        {9, {&missionbreifing9easy, &missionbreifing9medium, &missionbreifing9hard}},
        {8, {&missionbreifing8easy, &missionbreifing8medium, &missionbreifing8hard}},
        {6, {&missionbreifing6Easy, &missionbreifing6Medium, &missionbreifing6hard}},
        {7, {&missionbreifing7easy, &missionbreifing7medium, &missionbreifing7hard}},
    }};
    for (const Group& g : groups) {
        if (g.number == group) {
            for (auto* object : g.objects)
                show(*object);
        }
    }
    // Runs after the showing pass, so an object assigned both to the chosen group and to another
    // one would end up hidden.
    for (const Group& g : groups) {
        if (g.number != group) {
            for (auto* object : g.objects)
                hide(*object);
        }
    }
}

// This name carries no number; it stands for mission 7.
void AllGUI::selectionlevel() {
    showDifficultyGroup(7);
}
void AllGUI::selectionlevel6() {
    showDifficultyGroup(6);
}
void AllGUI::selectionlevel8() {
    showDifficultyGroup(8);
}
void AllGUI::selectionlevel9() {
    showDifficultyGroup(9);
}
void AllGUI::selectionlevel10() {
    showDifficultyGroup(10);
}

// Changes the setting in both places it is read from: GlobalEngine for the scenes of this run, the
// store for the next time the main menu starts.
void AllGUI::SettingSound() {
    GlobalEngine::soundEnable = !GlobalEngine::soundEnable;
    StoreKeys::Sound.set(GlobalEngine::soundEnable ? 1 : 0);
    // The switch shows the setting it now holds, off as well as on.
    showSwitch(soundon, soundoff, GlobalEngine::soundEnable);
}

void AllGUI::SettingMusic() {
    GlobalEngine::musicEnable = !GlobalEngine::musicEnable;
    StoreKeys::Music.set(GlobalEngine::musicEnable ? 1 : 0);
    // Takes effect at once, and also updates the switch faces where the scene has them.
    applyMusic();
}

// The music source plays exactly while music is on, and the music switch (when the scene has
// one) shows it.
void AllGUI::applyMusic() {
    auto& music = *engine::require(auidoListen->GetComponent<engine::AudioSource>(),
                                   "AudioSource on \"Music Audio\"");
    music.setEnabled(GlobalEngine::musicEnable);
    music.mute = !GlobalEngine::musicEnable;
    if (musicon || musicoff)
        showSwitch(musicon, musicoff, GlobalEngine::musicEnable);
}

// Exactly one face is left visible. Both references must be set, as both are used whichever way
// the switch stands.
void AllGUI::showSwitch(const Ref<GameObject>& onFace, const Ref<GameObject>& offFace, bool on) {
    if (on) {
        show(onFace);
        hide(offFace);
    } else {
        show(offFace);
        hide(onFace);
    }
}

void AllGUI::PressedMore() {
    engine::Log::debug("More button Pressed");
    engine::Platform::OpenURL("");
}

void AllGUI::PressedRate() {
    engine::Log::debug("Rate button Pressed");
    engine::Platform::OpenURL("");
}

// The strings are the names under which scene data reaches the members, and they repeat the
// members' spelling, leevelfailed and objfuntion included. Renaming one means changing that data
// too. The fields auidoListen and sellevel are left out, as Start and SelectLevel fill them at run
// time.
void AllGUI::Reflect(engine::TypeBuilder<AllGUI>& t) {
    t.field("objpanel", &AllGUI::objpanel)
        .field("guidePannel", &AllGUI::guidePannel)
        .field("exitpanel", &AllGUI::exitpanel)
        .field("guibuttons", &AllGUI::guibuttons)
        .field("healthbar", &AllGUI::healthbar)
        .field("subcontrolss", &AllGUI::subcontrolss)
        .field("touchablecontrol", &AllGUI::touchablecontrol)
        .field("pausebutton", &AllGUI::pausebutton)
        .field("pausepanel", &AllGUI::pausepanel)
        .field("leevelcomplete", &AllGUI::leevelcomplete)
        .field("leevelfailed", &AllGUI::leevelfailed)
        .field("soundon", &AllGUI::soundon)
        .field("soundoff", &AllGUI::soundoff)
        .field("musicon", &AllGUI::musicon)
        .field("musicoff", &AllGUI::musicoff)
        .field("heli_sound", &AllGUI::heli_sound)
        .field("img1", &AllGUI::img1)
        .field("img2", &AllGUI::img2)
        .field("img3", &AllGUI::img3)
        .field("img4", &AllGUI::img4)
        .field("img5", &AllGUI::img5)
        .field("img6", &AllGUI::img6)
        .field("img7", &AllGUI::img7)
        .field("img8", &AllGUI::img8)
        .field("img9", &AllGUI::img9)
        .field("img10", &AllGUI::img10)
        .field("menupanel", &AllGUI::menupanel)
        .field("Level1mission", &AllGUI::Level1mission)
        .field("Level2mission", &AllGUI::Level2mission)
        .field("Level3mission", &AllGUI::Level3mission)
        .field("Level4mission", &AllGUI::Level4mission)
        .field("Level5mission", &AllGUI::Level5mission)
        .field("Level6mission", &AllGUI::Level6mission)
        .field("Level7mission", &AllGUI::Level7mission)
        .field("Level8mission", &AllGUI::Level8mission)
        .field("Level9mission", &AllGUI::Level9mission)
        .field("Level10mission", &AllGUI::Level10mission)
        .field("levelselectpanel", &AllGUI::levelselectpanel)
        .field("loadingSequence", &AllGUI::loadingSequence)
        .field("missionbreifing10easy", &AllGUI::missionbreifing10easy)
        .field("missionbreifing10medium", &AllGUI::missionbreifing10medium)
        .field("missionbreifing10hard", &AllGUI::missionbreifing10hard)
        .field("missionbreifing9easy", &AllGUI::missionbreifing9easy)
        .field("missionbreifing9medium", &AllGUI::missionbreifing9medium)
        .field("missionbreifing9hard", &AllGUI::missionbreifing9hard)
        .field("missionbreifing8easy", &AllGUI::missionbreifing8easy)
        .field("missionbreifing8hard", &AllGUI::missionbreifing8hard)
        .field("missionbreifing8medium", &AllGUI::missionbreifing8medium)
        .field("missionbreifing7easy", &AllGUI::missionbreifing7easy)
        .field("missionbreifing7medium", &AllGUI::missionbreifing7medium)
        .field("missionbreifing7hard", &AllGUI::missionbreifing7hard)
        .field("missionbreifing6Easy", &AllGUI::missionbreifing6Easy)
        .field("missionbreifing6Medium", &AllGUI::missionbreifing6Medium)
        .field("missionbreifing6hard", &AllGUI::missionbreifing6hard)
        .field("currentState", &AllGUI::currentState)
        .method("MissionFail", &AllGUI::MissionFail)
        .method("MissionClear", &AllGUI::MissionClear)
        .method("playeroff", &AllGUI::playeroff)
        .method("objfuntion", &AllGUI::objfuntion)
        .method("TapToPlay", &AllGUI::TapToPlay)
        .method("pausesetup", &AllGUI::pausesetup)
        .method("PressedPause", &AllGUI::PressedPause)
        .method("PressedExit1", &AllGUI::PressedExit1)
        .method("PressedResumePause", &AllGUI::PressedResumePause)
        .method("EnableGUIandControl", &AllGUI::EnableGUIandControl)
        .method("DisableGUIandControl", &AllGUI::DisableGUIandControl)
        .method("PressedExitMainMenu", &AllGUI::PressedExitMainMenu)
        .method("PressedNoExitGame", &AllGUI::PressedNoExitGame)
        .method("PressedYesExitGame", &AllGUI::PressedYesExitGame)
        .method("PressedNoExitGame1", &AllGUI::PressedNoExitGame1)
        .method("PressedYesExitGame1", &AllGUI::PressedYesExitGame1)
        .method("PressedReplayPause", &AllGUI::PressedReplayPause)
        .method("PressedMenuPause", &AllGUI::PressedMenuPause)
        .method("PressedReplayLevelFailed", &AllGUI::PressedReplayLevelFailed)
        .method("PressedMenuLevelFailed", &AllGUI::PressedMenuLevelFailed)
        .method("PressedNextLevelLevelClear", &AllGUI::PressedNextLevelLevelClear)
        .method("PressedReplayLevelClear", &AllGUI::PressedReplayLevelClear)
        .method("PressedMenuLevelClear", &AllGUI::PressedMenuLevelClear)
        .method("PressedPlayMainMenu", &AllGUI::PressedPlayMainMenu)
        .method("pressedbackMainmenu", &AllGUI::pressedbackMainmenu)
        .method("PressedBackSelectLevel", &AllGUI::PressedBackSelectLevel)
        .method("SelectLevel", &AllGUI::SelectLevel)
        .method("PressedBackMissionBriefing", &AllGUI::PressedBackMissionBriefing)
        .method("PressedBackMissionBriefing1", &AllGUI::PressedBackMissionBriefing1)
        .method("PressedPlayMissionBriefing", &AllGUI::PressedPlayMissionBriefing)
        .method("level1", &AllGUI::level1)
        .method("level2", &AllGUI::level2)
        .method("level3", &AllGUI::level3)
        .method("level4", &AllGUI::level4)
        .method("level5", &AllGUI::level5)
        .method("level6", &AllGUI::level6)
        .method("level7", &AllGUI::level7)
        .method("level8", &AllGUI::level8)
        .method("level9", &AllGUI::level9)
        .method("level10", &AllGUI::level10)
        .method("backlevelpanel", &AllGUI::backlevelpanel)
        .method("mission2setup", &AllGUI::mission2setup)
        .method("selectionlevel", &AllGUI::selectionlevel)
        .method("selectionlevel6", &AllGUI::selectionlevel6)
        .method("selectionlevel8", &AllGUI::selectionlevel8)
        .method("selectionlevel9", &AllGUI::selectionlevel9)
        .method("selectionlevel10", &AllGUI::selectionlevel10)
        .method("SettingSound", &AllGUI::SettingSound)
        .method("SettingMusic", &AllGUI::SettingMusic)
        .method("PressedMore", &AllGUI::PressedMore)
        .method("PressedRate", &AllGUI::PressedRate)
        .method("Fail", &AllGUI::Fail)
        .method("Clear", &AllGUI::Clear)
        .method("CallSelectLevelFunc", &AllGUI::CallSelectLevelFunc);
}

}  // namespace game
