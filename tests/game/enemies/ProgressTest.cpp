/*
 * Follows the end of a mission: enemies are counted, the clear is announced once, and the highest
 * unlocked level rises if the cleared map was the latest one. Results are spread over static
 * fields, stored settings and scene objects, so the fixture saves and resets the statics around
 * each test. Objects are set up before the first frame, because the first update already counts
 * and may clear the mission. The last test is separate and checks how a wreck falls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/UIText.h"
#include "game/enemies/GamePlayManager.h"
#include "game/enemies/LeaveEnemy.h"
#include "game/enemies/RadarSystem.h"
#include "game/enemies/wwenemydead.h"
#include "game/frontend/AllGUI.h"
#include "game/register.h"
#include "game/state/GlobalEngine.h"
#include "tests/support/EnemyTest.h"

namespace {

/// Counts the "MissionClear" messages its object receives.
class ClearProbe : public engine::Component {
  public:
    int received = 0;
    void MissionClear() { ++received; }
    // The message is delivered by name, so the method has to be bound here and the type registered
    // by the fixture before a probe can receive it.
    static void Reflect(engine::TypeBuilder<ClearProbe>& t) {
        t.method("MissionClear", &ClearProbe::MissionClear);
    }
};

class ProgressTest : public testsupport::EnemyTest {
  protected:
    ProgressTest() {
        game::registerGameTypes();
        engine::TypeRegistry::global().add<ClearProbe>("ClearProbe");
        // The order matters, because the level rule works with a scene's index in this list: "Sea"
        // is 2 and "Sea 2" is 3.
        engine.setSceneList({"main menu", "Loading", "Sea", "Sea 2", "Desert", "ArabianCity",
                             "Snow", "DarkOcean", "Sea 1"});
        savedMaxLevel = game::GlobalEngine::maxLevel;
        game::AllGUI::unlockimg2 = false;
    }
    // These statics outlive the engine of a single test. Instance would otherwise still refer to a
    // manager of the finished test, and a raised maxLevel would change the outcome of the next.
    ~ProgressTest() override {
        game::GlobalEngine::maxLevel = savedMaxLevel;
        game::GamePlayManager::Instance = nullptr;
        game::AllGUI::unlockimg2 = false;
    }

    /// The parts of a map scene that see the clear: "UI Root" with the (resting) front end,
    /// the gunship's radar, the mission-complete display and the gunship's sound.
    game::LeaveEnemy* mapScene() {
        // The display starts inactive while the sound and the radar start active, so the clear has
        // to flip all three for a test to see it. No frame runs in here, which means that enemies
        // can be created before or after the call, as long as it is before the first frame.
        uiRoot = object("UI Root");
        uiRoot->AddComponent<game::AllGUI>()->setEnabled(false);
        probe = uiRoot->AddComponent<ClearProbe>();
        radar = object("Player")->AddComponent<game::RadarSystem>();
        radar->setEnabled(false);
        complete = object("LevelComplete");
        complete->SetActive(false);
        sound = object("heli_sound");
        auto* label = object("Count")->AddComponent<engine::UIText>();
        auto* leave = object("LeaveEnemy")->AddComponent<game::LeaveEnemy>();
        leave->levelcomplete = complete;
        leave->heli_sound = sound;
        leave->leaveEnemyCount = label;
        radar->setEnabled(true);  // stays off once the clear switches it off
        return leave;
    }

    int savedMaxLevel = 0;
    engine::GameObject* uiRoot = nullptr;
    ClearProbe* probe = nullptr;
    game::RadarSystem* radar = nullptr;
    engine::GameObject* complete = nullptr;
    engine::GameObject* sound = nullptr;
};

// stored is the saved setting and maxLevel the value in memory. They are kept apart because a
// clear has to update both.
struct MaxLevelCase {
    const char* what;
    const char* scene;
    int maxLevel;
    int stored;  // -1: nothing stored
    int expectedStored;
    int expectedMaxLevel;
};

// The level rises by one if maxLevel equals the scene's index or that index plus 5. "Sea 2" has
// index 3, so 3 becomes 4 and 8 becomes 9. "Sea" has index 2, and neither 2 nor 7 matches 3, so
// nothing changes.
TEST_F(ProgressTest, MaxLevelRisesOnceWhenTheClearedMapIsTheLatest) {
    const MaxLevelCase cases[] = {
        {"index equals maxLevel", "Sea 2", 3, 3, 4, 4},
        {"index + 5 equals maxLevel", "Sea 2", 8, 8, 9, 9},
        {"nothing stored yet", "Sea 2", 3, -1, 4, 4},
        {"an earlier map", "Sea", 3, 3, 3, 3},
    };
    for (const MaxLevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine.loadSceneNow(c.scene));
        engine::Settings::DeleteKey("MaxLevel");
        if (c.stored >= 0)
            engine::Settings::SetInt("MaxLevel", c.stored);
        game::GlobalEngine::maxLevel = c.maxLevel;
        auto* manager = object("GamePlayManager")->AddComponent<game::GamePlayManager>();
        // The count must be above zero before the first frame, or the map would clear at once. The
        // three frames show that nothing is stored while an enemy is left.
        manager->EnemyCount = 1;
        frames(3);
        EXPECT_EQ(engine::Settings::GetInt("MaxLevel", -1), c.stored);
        manager->EnemyCount = 0;
        // Ten frames pass with the count at zero, so a rise repeated in each frame would show as a
        // value that is too high.
        frames(10);
        EXPECT_EQ(engine::Settings::GetInt("MaxLevel", -1), c.expectedStored);
        EXPECT_EQ(game::GlobalEngine::maxLevel, c.expectedMaxLevel);
        EXPECT_EQ(game::GamePlayManager::Instance.get(), manager);
    }
}

// No object is tagged "Enemy", so the first count gives 0 and the whole clear happens in one
// frame. The label pads the number with two leading spaces.
TEST_F(ProgressTest, SceneWithoutEnemiesClearsOnTheFirstUpdate) {
    game::LeaveEnemy* leave = mapScene();
    frames(1);
    EXPECT_TRUE(leave->MissionClearFlag());
    EXPECT_TRUE(game::AllGUI::unlockimg2);
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(sound->activeSelf());
    EXPECT_FALSE(radar->enabled());
    EXPECT_EQ(probe->received, 1);
    EXPECT_TRUE(engine::Log::contains("Leave Enemy COunt: 0"));
    EXPECT_EQ(leave->leaveEnemyCount->text, "  0");
}

// The first frame counts at once, and the next count comes a second later. Destroying both enemies
// therefore still shows 2 at 0.9 seconds and 0 at 1.1.
TEST_F(ProgressTest, CountsOnceASecondAndAnnouncesTheClearOnce) {
    engine::Ref<engine::GameObject> a = object("Ship");
    engine::Ref<engine::GameObject> b = object("Truck");
    a->setTag("Enemy");
    b->setTag("Enemy");
    game::LeaveEnemy* leave = mapScene();
    frames(1);
    EXPECT_EQ(leave->enemyCount, 2);
    EXPECT_EQ(leave->leaveEnemyCount->text, "  2");
    engine::Destroy(a.get());
    engine::Destroy(b.get());
    runUntil(0.9f);
    EXPECT_EQ(leave->enemyCount, 2);  // not recounted before a second has passed
    EXPECT_FALSE(leave->MissionClearFlag());
    runUntil(1.1f);
    EXPECT_EQ(leave->enemyCount, 0);
    EXPECT_TRUE(leave->MissionClearFlag());

    // Two more seconds leave time for further counts that also find no enemies; these must not
    // send the message again.
    frames(120);
    EXPECT_EQ(probe->received, 1);  // announced once only
}

// After 20 seconds the pitch has settled near 60 degrees. The wreck moves along its nose at 20
// units a second, so one more second lowers it by 20 * sin(60°), about 17.3.
TEST_F(ProgressTest, WreckTipsNoseDownTowardsSixtyWhileGliding) {
    engine::GameObject* wreck = object("Wreck", {0, 100, 0});
    wreck->AddComponent<game::wwenemydead>();
    runUntil(20);
    EXPECT_NEAR(wreck->transform().eulerAngles().x, 60, 0.1f);
    float before = wreck->transform().position().y;
    frames(60);
    EXPECT_NEAR(before - wreck->transform().position().y,
                20 * std::sin(60 * engine::math::kDeg2Rad), 0.1f);
}

}  // namespace
