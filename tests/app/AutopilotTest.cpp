/*
 * Flies the gunship with the autopilot against tagged enemies and checks what it steers, fires and
 * lets go of. The fixture builds the scene, each test places its enemies and runs a step before
 * switching the pilot on, and the results are read from positions, magazines and the engine's
 * input state. A last test drives the autopilot command through the script runner.
 */
#include "app/Autopilot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/enemies/CameraSmoothFollow.h"
#include "game/enemies/Indicator.h"
#include "game/weapons/WeaponLauncher.h"
#include "tests/support/GunshipFixture.h"
#include "tests/support/RunnerTest.h"

namespace {

/// The gunship with its launchers, its crosshair and a chase camera, and one enemy.
class AutopilotTest : public testsupport::GunshipFixture {
  protected:
    AutopilotTest() {
        // Light enough that the thrust zone moves it at a few tens of units per second.
        body->mass = 0.01f;
        body->drag = 0.5f;
        player->AddComponent<game::Indicator>();
        engine::GameObject& weapon = object("weapon");
        weapon.transform().SetParent(&player->transform());
        // The names matter: "Bullet", "Missile" and "GuideMissile" are the ones for which a
        // launcher on the player also asks the mission counter.
        gun = launcher(weapon, "Bullet");
        rockets = launcher(weapon, "Missile");
        guided = launcher(weapon, "GuideMissile");
        gunship->gm_WeaponLauncher = guided;
        engine::GameObject& camera = object("Main Camera");
        camera.setTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        auto* follow = camera.AddComponent<game::CameraSmoothFollow>();
        follow->Target = player;
        follow->Offset = {20, 0.3f, 15};
        camera.transform().setPosition({0, 64, -15});
    }

    // Large enough that no reload hides the shots. The longest test runs 320 frames of 0.05, which
    // is 16 seconds; with 0.1 between shots that is about 160 rounds, so Ammo stays below AmmoMax
    // once a shot has left.
    static constexpr int kMagazine = 1000;

    game::WeaponLauncher* launcher(engine::GameObject& weapon, const std::string& name) {
        engine::GameObject& o = object(name);
        o.transform().SetParent(&weapon.transform());
        auto* l = o.AddComponent<game::WeaponLauncher>();
        // Shots without a shell: each one shows as a round taken from the magazine.
        l->Ammo = l->AmmoMax = kMagazine;
        return l;
    }
    engine::GameObject& enemyAt(const engine::Vec3& position) {
        engine::GameObject& e = object("Enemy Boat");
        e.setTag("Enemy");
        e.transform().setPosition(position);
        return e;
    }
    /// Angle in degrees between the nose and the direction to the enemy, seen from above.
    float headingError(const engine::GameObject& enemy) const {
        // Only x and z are used, so a difference in height does not count. With x as the first
        // argument of atan2, +z is heading 0 and +x is 90. The difference goes through deltaAngle
        // because plain subtraction would put headings 170 and -170 at 340 degrees apart instead
        // of 20.
        const engine::Vec3 to = enemy.transform().position() - player->transform().position();
        const engine::Vec3 nose = player->transform().forward();
        return std::abs(engine::math::deltaAngle(std::atan2(nose.x, nose.z) * 57.29578f,
                                                 std::atan2(to.x, to.z) * 57.29578f));
    }
    float distanceTo(const engine::GameObject& enemy) const {
        return engine::math::distance(enemy.transform().position(), player->transform().position());
    }
    app::Autopilot& pilot() { return app::Autopilot::of(engine, input); }

    game::WeaponLauncher* gun = nullptr;
    game::WeaponLauncher* rockets = nullptr;
    game::WeaponLauncher* guided = nullptr;
};

TEST_F(AutopilotTest, TurnsTowardsClosesInOnAndFiresAtTheNearestEnemy) {
    engine::GameObject& far = enemyAt({0, 0, 2000});
    // About 583 from the origin on the ground plane against 2000 for the far one, so the nearest
    // enemy is also the one that needs the longer turn.
    engine::GameObject& near = enemyAt({-500, 50, -300});  // behind, to the left
    steps(1);
    pilot().setEnabled(true);
    const float startDistance = distanceTo(near);
    // Only 0.15 seconds: too short to come round, so a round missing now would mean firing without
    // aim.
    frames(3, 0.05f);
    EXPECT_EQ(gun->Ammo, kMagazine) << "no shot while the enemy is behind";
    // Brings the flight to 120 frames, 6 seconds, by which time the turn must be done and at least
    // 100 units gained.
    frames(117, 0.05f);
    EXPECT_EQ(pilot().target(), &near);
    EXPECT_LT(headingError(near), 10);
    EXPECT_LT(distanceTo(near), startDistance - 100);
    EXPECT_LT(distanceTo(far), 2300) << "it turned away from the far one";
    frames(200, 0.05f);
    EXPECT_LT(distanceTo(near), app::Autopilot::kGunRange);
    EXPECT_LT(gun->Ammo, kMagazine) << "the gun fired";
    EXPECT_LT(guided->Ammo, kMagazine) << "a guided missile left";
    const engine::Vec3 position = player->transform().position();
    EXPECT_GE(position.y, game::PlayerControl::kMinHeight);
    EXPECT_LE(position.y, game::PlayerControl::kMaxHeight);
}

TEST_F(AutopilotTest, SteersRelativeToTheTiltTheGunshipStartedWith) {
    // Deliberately not the level reading (0, 0, -1): a pilot that steered by absolute tilt would
    // read this hold as a command and miss the heading.
    const engine::Vec3 held{0.3f, -0.2f, -0.9f};
    input.setTilt(held);
    engine::GameObject& enemy = enemyAt({400, 60, 0});  // to the right
    steps(1);
    pilot().setEnabled(true);
    frames(60, 0.05f);
    EXPECT_LT(headingError(enemy), 10);
    pilot().setEnabled(false);
    steps(1);
    EXPECT_EQ(engine.input().acceleration, held) << "switched off, it gives the tilt back";
    // The release may still show as a touch in its Ended phase on this step, so both outcomes are
    // accepted.
    EXPECT_TRUE(engine.input().touches.empty() ||
                engine.input().touches.front().phase == engine::Touch::Phase::Ended);
}

TEST_F(AutopilotTest, LetsGoWhenTheGunshipGoesAway) {
    enemyAt({0, 60, 300});
    steps(1);
    pilot().setEnabled(true);
    frames(20, 0.05f);
    // A precondition: without a held touch here, the empty list checked further down would prove
    // nothing.
    ASSERT_FALSE(engine.input().touches.empty()) << "it holds the thrust towards the enemy";
    player->SetActive(false);
    // The gunship went away while the pilot held the thrust: it lets go and waits.
    frames(3, 0.05f);
    EXPECT_EQ(pilot().target(), nullptr);
    EXPECT_TRUE(engine.input().touches.empty());
    // This test sets no tilt of its own, so the level reading has to come back once the pilot lets
    // go.
    EXPECT_EQ(engine.input().acceleration, engine::Vec3(0, 0, -1));
}

using AutopilotCommandTest = testsupport::RunnerTest;

TEST_F(AutopilotCommandTest, TakesOnOrOff) {
    start([](app::RunOptions& o) {
        o.dataRoot = testsupport::fixture("stateplayer");
        o.scene = "Sea";
    });
    EXPECT_EQ(script("frames 1\nautopilot on\nframes 5\nautopilot off\nframes 1\n"), 0) << printed;
    // A missing, an unknown and a surplus argument each give status 2 and the usage line.
    for (const char* line : {"autopilot\n", "autopilot maybe\n", "autopilot on off\n"}) {
        EXPECT_EQ(script(line), 2) << line;
        EXPECT_NE(printed.find("usage: autopilot on|off"), std::string::npos) << printed;
    }
}

}  // namespace
