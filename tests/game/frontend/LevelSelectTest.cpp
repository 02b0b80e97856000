/*
 * These tests follow the player from the main menu through the map selection and a mission's
 * briefing to the mission's scene. Choosing a map moves panels by their anchors and changes the
 * front end's state; starting a mission takes its number from the briefing's name, stores it and
 * opens "Loading", where another component turns the number into a map scene. The number and the
 * unlocked progress are static, so they survive the scene change and must be set again by each
 * test that relies on them. The later tests cover panels switched on and off directly, and the
 * separate level buttons with their sound and pictures.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/registerAudio.h"
#include "engine/gui/UIButton.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/registerPlatform.h"
#include "game/frontend/LevelButtonClicker.h"
#include "game/frontend/LoadScene.h"
#include "game/frontend/MissionTable.h"
#include "game/frontend/level_lock_unlock.h"
#include "tests/support/FrontSceneTest.h"

using engine::GameObject;
using engine::Settings;
using game::AllGUI;
using game::GlobalEngine;
using State = game::AllGUI::GameState;
namespace MissionTable = game::MissionTable;

namespace {

class LevelSelectTest : public testsupport::FrontSceneTest {
  protected:
    /// The main menu with the map objects of the selection, started, at the progress given.
    AllGUI& menu(int maxLevel) {
        // The map objects are made because a selection is passed as an object found by name.
        // Progress and state are set after the first frame, so that these values hold whatever the
        // front end set while starting.
        AllGUI& front = buildScene("main menu");
        for (const char* map : {"Sea", "Desert", "ArabianCity", "Snow", "DarkOcean", "Desert 1",
                                "Sea 2", "Snow 1", "DarkOcean 1"})
            make(map);
        frames(1);
        GlobalEngine::maxLevel = maxLevel;
        front.currentState = State::LevelSelect;
        return front;
    }
    void select(const char* map) { gui->SelectLevel(GameObject::Find(map)); }
};

// With progress 3 the first three map groups are open. Snow is group 4, DarkOcean 5 and "Sea 2" 6,
// so they are locked. An anchor that still reads 1234 has not been moved by a handler, which is
// how the test sees that a locked map did nothing.
TEST_F(LevelSelectTest, OpenMapsOpenTheirBriefingLockedOnesDoNothing) {
    struct Case {
        const char* map;
        int briefing;  // 0: locked
    };
    for (const Case c : {Case{"Sea", 1}, Case{"Desert", 2}, Case{"ArabianCity", 3}, Case{"Snow", 0},
                         Case{"DarkOcean", 0}, Case{"Sea 2", 0}}) {
        // The menu is built again for each case, because an opened briefing leaves its anchors
        // moved.
        menu(3);
        select(c.map);
        if (c.briefing == 0) {
            EXPECT_EQ(gui->currentState, State::LevelSelect) << c.map;
            EXPECT_EQ(anchorX("SelectLevel"), 1234) << c.map;
            for (int i = 1; i <= 7; ++i)
                EXPECT_EQ(anchorX(MissionTable::briefingName(i)), 1234) << c.map;
        } else {
            EXPECT_EQ(gui->currentState, State::MissionBriefing) << c.map;
            EXPECT_EQ(anchorX("SelectLevel"), -2000) << c.map;
            EXPECT_EQ(anchorX(MissionTable::briefingName(c.briefing)), 0) << c.map;
        }
    }
}

// Four different map names lead to the same briefing, and progress 6 is just enough to open it.
TEST_F(LevelSelectTest, EveryGroupSixNameOpensTheSixthBriefing) {
    for (const char* map : {"Desert 1", "Sea 2", "Snow 1", "DarkOcean 1"}) {
        menu(6);
        select(map);
        EXPECT_EQ(anchorX("Mission6Briefing"), 0) << map;
        EXPECT_EQ(gui->selectedLevel(), 6);
    }
}

// The earlier choice of group 2 stays selected, and its briefing opens again.
TEST_F(LevelSelectTest, AnUnknownNameKeepsThePreviousMap) {
    menu(10);
    select("Desert");
    make("Lighthouse");
    // The briefing is pushed away by hand first. It is already at 0 from the first choice, so the
    // check below would otherwise pass even if the second one did nothing.
    joint("Mission2Briefing").anchor.x = 2000;
    select("Lighthouse");
    EXPECT_EQ(gui->selectedLevel(), 2);
    EXPECT_EQ(anchorX("Mission2Briefing"), 0);
}

// With no earlier choice there is no briefing to fall back on. The handler has to stop before it
// uses one, which is why the log is checked for a missing reference.
TEST_F(LevelSelectTest, AnUnknownNameBeforeAnyChoiceOpensNothing) {
    menu(10);
    make("Lighthouse");
    select("Lighthouse");
    EXPECT_EQ(gui->currentState, State::LevelSelect);
    EXPECT_EQ(anchorX("SelectLevel"), 1234);
    EXPECT_FALSE(engine::Log::contains("MissingReference"));
}

// Going back takes separate steps. Closing a briefing brings the selection back but leaves the
// state at MissionBriefing; only going back from the selection sets MainMenu.
TEST_F(LevelSelectTest, BackFromABriefing) {
    menu(10);
    select("Sea");
    gui->PressedBackMissionBriefing(GameObject::Find("Mission1Briefing"));
    EXPECT_EQ(anchorX("Mission1Briefing"), 2000);
    EXPECT_EQ(anchorX("SelectLevel"), 0);
    EXPECT_EQ(gui->currentState, State::MissionBriefing);
    gui->PressedBackMissionBriefing1();
    // This handler sends all seven briefings to 2000, including those that were never opened.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(anchorX(MissionTable::briefingName(i)), 2000);
    EXPECT_EQ(gui->currentState, State::MissionBriefing);
    GameObject::Find("menupanel")->SetActive(false);  // as Play hides it
    gui->PressedBackSelectLevel();
    EXPECT_EQ(gui->currentState, State::MainMenu);
    EXPECT_EQ(anchorX("SelectLevel"), 2000);
    EXPECT_EQ(anchorX("MainMenu"), 0);
    EXPECT_TRUE(shown("menupanel")) << "the menu panel that Play hid is back";
}

// The wait behind the loading picture must not depend on game time, which stands still here. One
// frame is enough to finish it.
TEST_F(LevelSelectTest, PlayOpensTheSelectionAtTheNextFrameEvenWhileFrozen) {
    menu(3);
    // The panel is hidden first, so finding it visible below proves that Play switched it on.
    GameObject::Find("levelselectpanel")->SetActive(false);
    gui->PressedPlayMainMenu();
    EXPECT_EQ(gui->currentState, State::SequenceScreen);
    EXPECT_FALSE(shown("menupanel"));
    EXPECT_TRUE(shown("levelselectpanel"));
    EXPECT_TRUE(shown("loadingSequence"));
    // The test would say nothing about a frozen game if time were running, so this is required
    // before the frame.
    ASSERT_EQ(engine::Time::timeScale(), 0);
    frames(1);
    EXPECT_EQ(gui->currentState, State::LevelSelect);
    EXPECT_FALSE(shown("loadingSequence"));
    EXPECT_EQ(anchorX("SelectLevel"), 0);
}

TEST_F(LevelSelectTest, TheLoadingWaitCanBeGivenInSeconds) {
    menu(3);
    // Game time has to run for a wait given in seconds. The checks fall on both sides of the 2
    // seconds, at 1.9 and at 1.9 + 0.2 = 2.1.
    engine::Time::setTimeScale(1);
    gui->StartCoroutine(gui->CallSelectLevelFunc(2));
    gameSeconds(1.9f);
    EXPECT_TRUE(shown("loadingSequence"));
    gameSeconds(0.2f);
    EXPECT_FALSE(shown("loadingSequence"));
    EXPECT_EQ(gui->currentState, State::LevelSelect);
}

TEST_F(LevelSelectTest, StartingAMissionGoesThroughLoadingToItsMapScene) {
    // The loading scene gets the component that moves on to the map; without it the game would
    // stay in "Loading". The builder captures nothing, so it reaches the world through the current
    // engine.
    scenes.builders["Loading"] = [] {
        engine::Engine::current().world().create("Loader")->AddComponent<game::LoadScene>();
    };
    struct Case {
        const char* briefing;
        int mission;
        const char* scene;
    };
    // The map follows from the mission number in groups of three: for mission 12, (12 - 1) / 3 =
    // 3, counted from 0, which is "Snow".
    for (const Case c :
         {Case{"Mission17Briefing", 17, "Sea 1"}, Case{"Mission1Briefing", 1, "Sea"},
          Case{"Mission30Briefing", 30, "DarkOcean 1"}, Case{"Mission12Briefing", 12, "Snow"}}) {
        menu(3);
        // A briefing that the scene lacks is made as a bare object, because the handler needs only
        // its name to find the mission.
        GameObject* briefing = GameObject::Find(c.briefing);
        if (!briefing)
            briefing = make(c.briefing);
        gui->PressedPlayMissionBriefing(briefing);
        EXPECT_EQ(GlobalEngine::currentScene, c.mission);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(gui->currentState, State::InGame);
        // The scene changes take one frame each: the first enters "Loading", and in the second its
        // component loads the map.
        frames(1);
        EXPECT_EQ(engine.activeSceneName(), "Loading");
        frames(1);
        EXPECT_EQ(engine.activeSceneName(), c.scene) << c.briefing;
    }
}

// Mission 31 does not exist, so the name gives no number and the stored one is left alone. That is
// 0 here, for which the loading component has no scene.
TEST_F(LevelSelectTest, AnUnexpectedMissionNameKeepsTheMissionAndLoadingStays) {
    scenes.builders["Loading"] = [] {
        engine::Engine::current().world().create("Loader")->AddComponent<game::LoadScene>();
    };
    menu(3);
    // The number is static and may still hold a mission from an earlier test, which would then
    // load a map.
    GlobalEngine::currentScene = 0;
    gui->PressedPlayMissionBriefing(make("Mission31Briefing"));
    EXPECT_EQ(GlobalEngine::currentScene, 0);
    // Three frames are one more than a valid mission needs to reach its map.
    frames(3);
    EXPECT_EQ(engine.activeSceneName(), "Loading");
}

// A result of 0 means that the name holds no mission. The rejected names cover both ends of the
// range, a leading zero, missing digits, a sign, a stray space and a different word altogether.
TEST(MissionTableTest, NamesAndScenes) {
    EXPECT_EQ(MissionTable::missionNumberOf("Mission7Briefing"), 7);
    EXPECT_EQ(MissionTable::missionNumberOf("Mission30Briefing"), 30);
    for (const char* bad : {"Mission0Briefing", "Mission31Briefing", "Mission07Briefing",
                            "MissionBriefing", "Mission-3Briefing", "Mission3 Briefing", "Sea"})
        EXPECT_EQ(MissionTable::missionNumberOf(bad), 0) << bad;
    const char* expected[] = {"Sea",   "Desert",   "ArabianCity", "Snow",   "DarkOcean",
                              "Sea 1", "Desert 1", "Sea 2",       "Snow 1", "DarkOcean 1"};
    // The division gives each map three missions: 1 to 3 give index 0, 4 to 6 give 1, and 28 to 30
    // give 9, the last entry.
    for (int mission = 1; mission <= 30; ++mission)
        EXPECT_EQ(MissionTable::sceneOfMission(mission), expected[(mission - 1) / 3]) << mission;
    EXPECT_TRUE(MissionTable::sceneOfMission(0).empty());
    EXPECT_TRUE(MissionTable::sceneOfMission(31).empty());
}

// The number in a handler's name need not match its panel: level7 opens "Level2mission", while
// level5 opens "Level5mission". Going back closes all ten panels, not just the open one.
TEST_F(LevelSelectTest, MissionPanelSwitches) {
    menu(3);
    gui->level7();
    EXPECT_FALSE(shown("levelselectpanel"));
    EXPECT_TRUE(shown("Level2mission"));
    gui->backlevelpanel();
    EXPECT_TRUE(shown("levelselectpanel"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(shown(("Level" + std::to_string(i) + "mission").c_str())) << i;
    gui->level5();
    EXPECT_TRUE(shown("Level5mission"));
    gui->level2();
    gui->mission2setup();
    EXPECT_FALSE(shown("Level2mission"));
}

TEST_F(LevelSelectTest, DifficultyGroupSwitchShowsOneGroup) {
    menu(3);
    struct Case {
        void (*handler)(AllGUI&);
        const char* shownGroup;
    };
    // The handler without a number belongs to group 7. Lambdas without captures convert to plain
    // function pointers, so they fit in the table.
    const Case cases[] = {Case{[](AllGUI& o) { o.selectionlevel(); }, "7"},
                          Case{[](AllGUI& o) { o.selectionlevel6(); }, "6"},
                          Case{[](AllGUI& o) { o.selectionlevel8(); }, "8"},
                          Case{[](AllGUI& o) { o.selectionlevel9(); }, "9"},
                          Case{[](AllGUI& o) { o.selectionlevel10(); }, "10"}};
    for (const Case& c : cases) {
        // The handlers run one after another in the same scene, so each has to hide the group
        // shown before it as well as show its own.
        c.handler(*gui);
        for (const char* group : {"6", "7", "8", "9", "10"}) {
            const bool want = std::string(group) == c.shownGroup;
            for (const char* level : {"easy", "medium", "hard"}) {
                std::string name = std::string("missionbreifing") + group + level;
                // Group 6 spells two of its names with a capital, "missionbreifing6Easy" and
                // "missionbreifing6Medium", while its third and those of the other groups are in
                // lower case. The names have to match the scene's objects exactly.
                if (std::string(group) == "6" && std::string(level) != "hard")
                    name = std::string("missionbreifing6") + (level[0] == 'e' ? "Easy" : "Medium");
                EXPECT_EQ(shown(name.c_str()), want) << c.shownGroup << " " << name;
            }
        }
    }
}

/// Records the one-shot clips played.
class OneShotRecorder : public engine::NullAudioBackend {
  public:
    // The list belongs to the fixture and is only pointed to here, so a test can read it while the
    // audio system owns the recorder.
    std::vector<std::string>* played;
    explicit OneShotRecorder(std::vector<std::string>* out) : played(out) {}
    void playOneShot(const engine::AudioSource&, const engine::AudioClip& clip, float) override {
        // A missing clip is recorded as an empty name, so the attempt to play it is still counted.
        played->push_back(clip ? clip->name : "");
    }
};

class LevelButtonTest : public testsupport::FrontendTest {
  protected:
    LevelButtonTest() {
        engine::installPlatform(engine);
        engine::installAudio(engine, std::make_unique<OneShotRecorder>(&oneShots));
    }
    // The fields are filled before the frame because the component may replace the level name when
    // it starts. The button returned is therefore already started, and its name is the final one.
    game::LevelButtonClicker& button(int campaign, const std::string& levelname) {
        enterScene("main menu");
        GameObject* object = make("Level Button");
        object->AddComponent<engine::UIButton>();
        audio = object->AddComponent<engine::AudioSource>();
        auto* clicker = object->AddComponent<game::LevelButtonClicker>();
        clicker->loadcampaign = campaign;
        clicker->levelname = levelname;
        clicker->loadlevel = 4;
        clicker->bgnormalTex = engine::Assets::texture("normal");
        clicker->bghoverTex = engine::Assets::texture("hover");
        clicker->btnClick = engine::Assets::clip("click");
        frames(1);
        return *clicker;
    }
    engine::AudioSource* audio = nullptr;
    std::vector<std::string> oneShots;
};

// Campaigns 1 and 2 replace the given name with their own scene, while campaign 3 keeps it.
TEST_F(LevelButtonTest, CampaignPicksTheLevelScene) {
    EXPECT_EQ(button(1, "Sea").levelname, "Level1");
    EXPECT_EQ(button(2, "Sea").levelname, "Level2");
    EXPECT_EQ(button(3, "Desert").levelname, "Desert");
}

// The level number and the busy indicator are there as soon as the call returns, but the scene
// changes only in the next frame. It is "Level2" and not "Sea", because campaign 2 replaced the
// name at start.
TEST_F(LevelButtonTest, LoadLevelStoresTheNumberAndLoadsBehindTheBusyIndicator) {
    game::LevelButtonClicker& clicker = button(2, "Sea");
    clicker.LoadLevel();
    EXPECT_EQ(Settings::GetInt("currentLevel"), 4);
    EXPECT_TRUE(engine::Platform::activityIndicatorShown());
    EXPECT_TRUE(oneShots.empty()) << "no click unless soundfx is 1";
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "Level2");
}

TEST_F(LevelButtonTest, ClickSoundAndHoverPictures) {
    // Only a stored 1 turns the click on; the test above, with nothing stored, stays silent.
    Settings::SetInt("soundfx", 1);
    game::LevelButtonClicker& clicker = button(1, "");
    auto* ui = clicker.GetComponent<engine::UIButton>();
    clicker.OnPointerEnter();
    EXPECT_EQ(ui->image->name, "hover");
    clicker.OnPointerExit();
    EXPECT_EQ(ui->image->name, "normal");
    clicker.LoadLevel();
    frames(1);
    // Comparing the whole list also shows that hovering made no sound and that the click played
    // just once.
    EXPECT_EQ(oneShots, std::vector<std::string>{"click"});
}

}  // namespace
