/*
 * Checks how a mission driver sets up the shared state at start and whether touch input reaches
 * the gunship through it, and contrasts it with Countdownmissile, which keeps its own tables and
 * health. The counters, health and current mission are static, so they outlive a cleared scene and
 * a new driver has to overwrite them. A test therefore sets the mission, builds the scene, and
 * runs a frame to let the driver start before reading anything. Loops clear the world first, so
 * that a former driver does not act alongside the new one.
 */
#include "game/state/GlobalGameState.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchController.h"
#include "game/player/PlayerControl.h"
#include "game/state/Countdownmissile.h"
#include "game/state/GlobalEngine.h"
#include "tests/support/StateFixture.h"

namespace {

using game::Countdownmissile;
using game::GlobalEngine;
using game::GlobalGameState;
using game::PlayerControl;

struct MissionStock {
    int mission;
    int bullets;
    int missiles;
    int guided;
};

// Every mission of the three-mission cycle, including both ends of the table.
const MissionStock kStocks[] = {
    {1, 1500, 500, 100}, {2, 1500, 300, 50},   {3, 1500, 200, 50},  {4, 1500, 500, 100},
    {17, 1500, 300, 50}, {28, 1500, 500, 100}, {29, 1500, 300, 50}, {30, 1500, 200, 50},
};

// The tables count from 0 and missions from 1, so mission 30 is entry 29 and 29 % 3 = 2 compares
// it with mission 3. This proves the repetition; the actual missile figures are pinned by kStocks.
TEST(GlobalGameStateTables, EveryMissionRepeatsTheThreeMissionCycle) {
    for (int i = 0; i < GlobalGameState::kMissionCount; ++i) {
        SCOPED_TRACE(i);
        const std::size_t entry = static_cast<std::size_t>(i);
        const std::size_t cycle = static_cast<std::size_t>(i % 3);
        EXPECT_EQ(GlobalGameState::g_bulletCount[entry], 1500);
        EXPECT_EQ(GlobalGameState::g_missileCount[entry], GlobalGameState::g_missileCount[cycle]);
        EXPECT_EQ(GlobalGameState::g_guideMissileCount[entry],
                  GlobalGameState::g_guideMissileCount[cycle]);
    }
}

// The two classes use the same member names for different data, so a mix-up would compile. The
// bullet powers of 5 and 15 differ as well.
TEST(GlobalGameStateTables, CountdownTablesHaveTheirOwnFiveEntries) {
    const std::array<int, 5> missiles = {300, 300, 500, 500, 500};
    const std::array<int, 5> guided = {70, 650, 50, 50, 50};
    EXPECT_EQ(Countdownmissile::g_missileCount, missiles);
    EXPECT_EQ(Countdownmissile::g_guideMissileCount, guided);
    EXPECT_EQ(Countdownmissile::BULLETPOWER, 5);
    EXPECT_EQ(GlobalGameState::BULLETPOWER, 15);
}

/// A map scene: touch controller, camera, gunship with a rigid body, and the driver.
class TouchDriverTest : public testsupport::StateFixture {
  protected:
    // Installed before any scene is built, because the tests judge by the rigid body's velocity
    // whether input reached the gunship.
    TouchDriverTest() { engine::installPhysics(engine); }

    // Builds the same scene for either driver class; the flags leave out the controller or the
    // camera. Nothing has started when it returns, so the caller can still set fields on the
    // driver before the first frame.
    template <class Driver>
    Driver& buildScene(bool withController = true, bool withCamera = true) {
        // After a scene has been cleared these still point at its components. Resetting them means
        // a part that is left out reaches the driver as null.
        controller = nullptr;
        camera = nullptr;
        if (withController)
            controller = object("_Touch Controller").AddComponent<engine::TouchController>();
        if (withCamera)
            camera = object("Main Camera").AddComponent<engine::Camera>();
        engine::GameObject& player = object("Player");
        player.transform().setPosition({0, 60, 0});
        body = player.AddComponent<engine::Rigidbody>();
        // Without gravity, any velocity comes from thrust.
        body->useGravity = false;
        gunship = player.AddComponent<PlayerControl>();
        Driver& driver = *object("Driver").AddComponent<Driver>();
        driver.player = gunship;
        driver.ctrl = controller;
        driver.cam = camera;
        return driver;
    }

    // These point into the scene built last and do not own anything; clearing the world makes them
    // invalid until the next build.
    engine::TouchController* controller = nullptr;
    engine::Camera* camera = nullptr;
    engine::Rigidbody* body = nullptr;
    PlayerControl* gunship = nullptr;
};

TEST_F(TouchDriverTest, MissionStartsWithItsStock) {
    for (const MissionStock& stock : kStocks) {
        SCOPED_TRACE(stock.mission);
        // Removes the previous mission's objects. The static counters survive this, so the values
        // read below must come from the new driver's start.
        engine.world().clearAll();
        // Has to be set before the first frame, when the stock is chosen. Mission 17, for example,
        // is entry 16, and 16 % 3 = 1 gives mission 2's stock of 300 and 50.
        GlobalEngine::currentScene = stock.mission;
        buildScene<GlobalGameState>();
        frames(1);
        EXPECT_EQ(GlobalGameState::c_bulletCount, stock.bullets);
        EXPECT_EQ(GlobalGameState::c_missileCount, stock.missiles);
        EXPECT_EQ(GlobalGameState::c_guideMissileCount, stock.guided);
    }
}

// Plays the change from one mission to the next: the used-up values 130, 7 and 0 outlive the
// cleared scene, and the second start has to replace them with full health and mission 3's stock.
TEST_F(TouchDriverTest, SecondMissionResetsHealthAndCounters) {
    GlobalEngine::currentScene = 1;
    buildScene<GlobalGameState>();
    frames(1);
    GlobalGameState::myhealth = 130;
    GlobalGameState::c_bulletCount = 7;
    GlobalGameState::c_missileCount = 0;
    engine.world().clearAll();
    GlobalEngine::currentScene = 3;
    buildScene<GlobalGameState>();
    frames(1);
    EXPECT_EQ(GlobalGameState::myhealth, 1000);
    EXPECT_EQ(GlobalGameState::c_bulletCount, 1500);
    EXPECT_EQ(GlobalGameState::c_missileCount, 200);
    EXPECT_EQ(GlobalGameState::c_guideMissileCount, 50);
}

TEST_F(TouchDriverTest, MissionOutsideTheTableIsReportedAndTakesMissionOnesStock) {
    // 0 and 31 lie directly beyond the two ends of the table; -4 and 1000 lie well outside.
    for (int mission : {0, -4, 31, 1000}) {
        SCOPED_TRACE(mission);
        engine.world().clearAll();
        // Cleared for each mission so that the expected count of 1 belongs to this start alone.
        engine::Log::clear();
        GlobalEngine::currentScene = mission;
        buildScene<GlobalGameState>();
        frames(1);
        EXPECT_EQ(engine::Log::count("is outside 1..30"), 1);
        EXPECT_EQ(GlobalGameState::c_bulletCount, 1500);
        EXPECT_EQ(GlobalGameState::c_missileCount, 500);
        EXPECT_EQ(GlobalGameState::c_guideMissileCount, 100);
    }
}

// The pictures are set on the driver object and appear in the static fields after its start.
// Health begins at 3 to make the reset to 1000 visible.
TEST_F(TouchDriverTest, DriverPublishesHealthBarPicturesAndFullHealth) {
    GlobalEngine::currentScene = 1;
    GlobalGameState& driver = buildScene<GlobalGameState>();
    driver._healthbarBG = engine::Assets::texture("bar-bg");
    driver._healthbarHat = engine::Assets::texture("bar-fill");
    GlobalGameState::myhealth = 3;
    frames(1);
    EXPECT_EQ(GlobalGameState::myhealth, 1000);
    EXPECT_EQ(GlobalGameState::healthbarBG, driver._healthbarBG);
    EXPECT_EQ(GlobalGameState::healthbarHat, driver._healthbarHat);
}

// The two references are handled differently. Without a controller the start ends before the
// health reset, so health stays at 300 and no push arrives; without a camera the error is logged
// but play starts normally.
TEST_F(TouchDriverTest, MissingSceneReferenceIsReportedOnceWithItsOwnLine) {
    const struct {
        bool controller, camera;
        const char* error;
        bool started;  // health reset and input reaching the gunship
    } cases[] = {
        {false, true, "TouchController not assigned!", false},
        {true, false, "Camera not assigned!", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        engine.world().clearAll();
        engine::Log::clear();
        GlobalEngine::currentScene = 1;
        buildScene<GlobalGameState>(c.controller, c.camera);
        GlobalGameState::myhealth = 300;
        input.holdZone(GlobalGameState::ZONE_FORWARD);
        // Thirty frames show that the error is reported once and not again with each update.
        frames(30);
        // The input outlives the cleared scene, so a zone left held would carry over into the next
        // case.
        input.releaseZone(GlobalGameState::ZONE_FORWARD);
        int errors = 0;
        for (const engine::LogEntry& entry : engine::Log::entries())
            errors += entry.level == engine::LogEntry::Level::Error ? 1 : 0;
        // Counting all error entries, not just the expected text, ensures that one absent
        // reference does not set off further errors.
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(engine::Log::count(c.error), 1);
        EXPECT_EQ(GlobalGameState::myhealth, c.started ? 1000 : 300);
        EXPECT_EQ(body->velocity().z > 0, c.started);
    }
}

// The backward push is weaker than the forward one, so holding both zones still has to move the
// gunship ahead.
TEST_F(TouchDriverTest, BothMovementZonesGiveANetForwardPush) {
    GlobalEngine::currentScene = 1;
    buildScene<GlobalGameState>();
    input.holdZone(GlobalGameState::ZONE_FORWARD);
    input.holdZone(GlobalGameState::ZONE_BACKWARD);
    frames(30);
    EXPECT_GT(body->velocity().z, 0);
}

TEST_F(TouchDriverTest, CountdownDriverTracksZonesButMovesAndFiresNothing) {
    GlobalEngine::currentScene = 2;
    buildScene<Countdownmissile>();
    frames(1);
    // Changed after the first frame so that the start cannot overwrite it; a single shot would
    // then show as a value below 11.
    GlobalGameState::c_bulletCount = 11;
    for (int zone = 0; zone < engine::TouchController::kZoneCount; ++zone)
        input.holdZone(zone);
    frames(30);
    // Confirms that the touches did arrive, without which the unchanged velocity and counters
    // would prove nothing.
    for (int zone = 0; zone < engine::TouchController::kZoneCount; ++zone)
        EXPECT_TRUE(controller->ZonePressed(zone)) << zone;
    EXPECT_EQ(body->velocity(), engine::Vec3(0));
    EXPECT_EQ(GlobalGameState::c_bulletCount, 11);
    EXPECT_EQ(GlobalGameState::c_missileCount, 300);
    // 50 is mission 2's figure in kStocks, whereas the second entry of the countdown table is 650,
    // so this value tells the two tables apart.
    EXPECT_EQ(GlobalGameState::c_guideMissileCount, 50);
}

// Runs both drivers in one scene. The health of 400 is set after the first has started, so it
// would be lost if the second reset the shared value instead of its own, which must read 1000.
TEST_F(TouchDriverTest, CountdownStateNeverTouchesTheSharedCounters) {
    GlobalEngine::currentScene = 1;
    buildScene<GlobalGameState>();
    frames(1);
    GlobalGameState::myhealth = 400;
    Countdownmissile& other = *object("Countdown").AddComponent<Countdownmissile>();
    other.ctrl = controller;
    frames(2);
    EXPECT_EQ(GlobalGameState::myhealth, 400);
    EXPECT_EQ(Countdownmissile::myhealth, 1000);
    EXPECT_EQ(GlobalGameState::c_bulletCount, 1500);
    EXPECT_EQ(GlobalGameState::c_missileCount, 500);
    EXPECT_EQ(GlobalGameState::c_guideMissileCount, 100);
}

}  // namespace
