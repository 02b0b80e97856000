/*
 * Feeds tilt readings, touch zones and button calls to the gunship and reads back attitude,
 * velocity, height and ammunition. The first step runs the gunship's start, which takes the
 * neutral tilt, the tilt options and the launchers, so whatever a test wants picked up there must
 * be in place beforehand. Input and thrust both act with a delay: a reading arrives with a frame,
 * and a push made in a frame update acts in the following physics step. The step counts in the
 * tests allow for that, so changing one usually means reworking the expected value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsStore.h"
#include "game/player/PlayerControl.h"
#include "game/state/GlobalGameState.h"
#include "game/weapons/WeaponLauncher.h"
#include "tests/support/GunshipFixture.h"

namespace {

using game::GlobalGameState;
using game::PlayerControl;

class GunshipFlightTest : public testsupport::GunshipFixture {
  protected:
    /// Signed Euler angles of the gunship (each in (-180, 180]).
    engine::Vec3 attitude() const {
        // Euler angles may come back as 335 where -25 is meant. Taking the difference from 0 folds
        // them into the signed range, so that a bank can be compared with a negative limit.
        const engine::Vec3 e = player->transform().eulerAngles();
        return {engine::math::deltaAngle(0, e.x), engine::math::deltaAngle(0, e.y),
                engine::math::deltaAngle(0, e.z)};
    }
};

// The reading present at start becomes the neutral one, so even a strongly tilted device counts as
// level. Pitch 10 and bank 20 ease back to 0, while yaw has no rest position and keeps its 30
// degrees.
TEST_F(GunshipFlightTest, NeutralTiltKeepsYawAndSettlesBankAndPitch) {
    input.setTilt({0.3f, -0.2f, -0.9f});  // the device as held at start
    player->transform().setEulerAngles({10, 30, 20});
    steps(600);
    const engine::Vec3 a = attitude();
    EXPECT_NEAR(a.y, 30, 1e-3);
    EXPECT_NEAR(a.x, 0, 0.05);
    EXPECT_NEAR(a.z, 0, 0.05);
}

TEST_F(GunshipFlightTest, SidewaysTiltTurnsFiveDegreesPerStepAndBanksTowardsMinus25) {
    steps(1);  // start: neutral tilt (0, 0, -1)
    input.setTilt({0.5f, 0, -1});
    steps(1);  // the new reading arrives with this frame
    const float yaw0 = attitude().y;
    // Yaw turns at a constant rate, 25 degrees after five steps, whereas the bank is eased and
    // must still lie between 0 and its limit at that point.
    for (int i = 1; i <= 5; ++i) {
        steps(1);
        EXPECT_NEAR(engine::math::deltaAngle(yaw0, attitude().y), 5.0f * float(i), 1e-3) << i;
    }
    const float bank = attitude().z;
    EXPECT_LT(bank, 0);
    EXPECT_GT(bank, -25);
    // Long enough for the easing to come within 0.05 of -25. The yaw has gone round many times by
    // then and is not checked again.
    steps(1000);
    EXPECT_NEAR(attitude().z, -25, 0.05);
}

// A forward tilt of 0.2 settles at a pitch of 10 degrees. Shortly after the change the pitch must
// lie strictly in between, which tells easing from a jump, and the yaw must not react at all.
TEST_F(GunshipFlightTest, ForwardTiltEasesThePitchTowards10Degrees) {
    steps(1);
    input.setTilt({0, 0.2f, -1});
    steps(2);
    const float early = attitude().x;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 10);
    steps(1000);
    EXPECT_NEAR(attitude().x, 10, 0.05);
    EXPECT_NEAR(attitude().y, 0, 1e-3);
}

/// The player's tilt options: sensitivity scales both tilts, inversion turns the pitch round.
struct TiltOptionCase {
    const char* name;
    // The sensitivity is a percentage: 100 leaves the tilt as it is and 200 doubles it. An invert
    // value of 1 turns the sign of the pitch but not of the yaw.
    int sensitivity, invert;
    float yawPerStep, pitch;  // with a sideways tilt of 0.5; where a forward tilt of 0.2 settles
};

class GunshipTiltOptions : public GunshipFlightTest,
                           public ::testing::WithParamInterface<TiltOptionCase> {
  protected:
    // An in-memory store keeps the options of these cases away from stored settings. Settings
    // receives a plain pointer, while the fixture remains the owner.
    GunshipTiltOptions() : store(engine::SettingsStore::openInMemory()) {
        engine::Settings::use(store.get());
    }
    // Detaches the store before the member is destroyed; otherwise Settings would be left holding
    // a dangling pointer.
    ~GunshipTiltOptions() override { engine::Settings::use(nullptr); }
    std::unique_ptr<engine::SettingsStore> store;
};

TEST_P(GunshipTiltOptions, ScaleAndInvertTheTilt) {
    const TiltOptionCase& c = GetParam();
    engine::Settings::SetInt("TiltSensitivity", c.sensitivity);
    engine::Settings::SetInt("TiltInvert", c.invert);
    steps(1);  // start: the options are read
    input.setTilt({0.5f, 0, -1});
    // The reading has taken effect after these two steps, so the single step measured next holds
    // one full turn.
    steps(2);
    const float yaw0 = attitude().y;
    steps(1);
    EXPECT_NEAR(engine::math::deltaAngle(yaw0, attitude().y), c.yawPerStep, 1e-3);
    input.setTilt({0, 0.2f, -1});
    steps(1200);
    EXPECT_NEAR(attitude().x, c.pitch, 0.05);
}

// The last row combines both options: half of 5 gives 2.5 degrees of yaw per step, and half of 10
// with the sign turned gives a pitch of -5.
const TiltOptionCase kTiltOptionCases[] = {
    {"AsShipped", 100, 0, 5, 10},
    {"DoubleSensitivity", 200, 0, 10, 20},
    {"HalfSensitivityInverted", 50, 1, 2.5f, -5},
};

INSTANTIATE_TEST_SUITE_P(Cases, GunshipTiltOptions, ::testing::ValuesIn(kTiltOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The band runs from 40 to 110. Heights outside go to the nearer edge, even when only 0.5 over,
// and 75 stays as it is. The odd x and z values show that the correction touches the height alone.
TEST_F(GunshipFlightTest, HeightIsPutBackIntoTheBandInTheNextStep) {
    const struct {
        float height;
        float expected;
    } cases[] = {{150, 110}, {110.5f, 110}, {10, 40}, {39, 40}, {75, 75}};
    steps(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        player->transform().setPosition({5, c.height, -7});
        // Speed left over from the previous case would shift the position during the step.
        body->setVelocity(engine::Vec3(0));
        steps(1);
        const engine::Vec3 p = player->transform().position();
        EXPECT_NEAR(p.y, c.expected, 1e-3);
        EXPECT_NEAR(p.x, 5, 1e-3);
        EXPECT_NEAR(p.z, -7, 1e-3);
    }
}

TEST_F(GunshipFlightTest, MovementZonesPushAlongTheNose) {
    const struct {
        bool forward, backward;
        float share;  // of a forward push
    } cases[] = {{true, false, 1}, {false, true, -0.5f}, {true, true, 0.5f}, {false, false, 0}};
    float full = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        body->setVelocity(engine::Vec3(0));
        player->transform().setPosition({0, 60, 0});
        for (int zone : {0, 1})
            input.releaseZone(zone);
        if (c.forward)
            input.holdZone(GlobalGameState::ZONE_FORWARD);
        if (c.backward)
            input.holdZone(GlobalGameState::ZONE_BACKWARD);
        steps(30);
        for (int zone : {0, 1})
            input.releaseZone(zone);
        // A release counts from the frame after it arrives; the last push acts in the step after.
        steps(2);
        const float speed = body->velocity().z;
        if (c.share == 1)
            full = speed;
        // If the forward push did nothing, the remaining comparisons would be zero against zero
        // and pass without proving anything.
        ASSERT_GT(full, 0);
        EXPECT_NEAR(speed, full * c.share, std::abs(full) * 1e-3);
    }
}

TEST_F(GunshipFlightTest, ThrustPushIsTenTimesTheFrameTime) {
    steps(1);
    gunship->SetTriggerState(true, true);
    steps(1);
    // Force 10 x 0.02 on mass 1 for one step of 0.02 s.
    EXPECT_NEAR(body->velocity().z, 10 * kStep * kStep, 1e-6);
}

// The first argument says whether the trigger is held; when it is false, the direction in the
// second has no effect.
TEST_F(GunshipFlightTest, ReleasedTriggerDoesNothing) {
    steps(1);
    gunship->SetTriggerState(false, true);
    gunship->SetTriggerState(false, false);
    steps(3);
    EXPECT_EQ(body->velocity(), engine::Vec3(0));
}

TEST_F(GunshipFlightTest, ButtonThrustLogsItsDirection) {
    steps(1);
    gunship->SetTriggerStateUI(true);
    EXPECT_EQ(engine::Log::count("Going Forward or backward"), 1);
    // The count goes by substring and case: the general line also contains "Forward", which makes
    // two, while its lower-case "backward" does not match the "Backward" counted below.
    EXPECT_EQ(engine::Log::count("Forward"), 2);
    gunship->SetTriggerStateUI(false);
    EXPECT_EQ(engine::Log::count("Backward"), 1);
    steps(1);
    // Both calls act in the same step: one forward push less half a push leaves half of 0.004,
    // that is 0.002.
    EXPECT_NEAR(body->velocity().z, 0.5f * 10 * kStep * kStep, 1e-6);
}

TEST_F(GunshipFlightTest, HeldButtonsPushEveryFrameUntilCleared) {
    steps(1);
    gunship->SetBoolForForward(true);
    steps(10);
    // A push from a frame update acts in the next frame's physics step: 9 of 10 have acted.
    EXPECT_NEAR(body->velocity().z, 9 * 10 * kStep * kStep, 1e-5);
    gunship->SetBoolForForward(false);
    gunship->SetBoolForBackward(true);
    // The first of these steps still carries the tenth forward push, which leaves 20 for the
    // backward ones: 10 - 20 x 0.5 = 0.
    steps(21);  // 10 forward pushes against 20 backward half pushes
    EXPECT_NEAR(body->velocity().z, 0, 1e-5);
}

// A later gunship replaces the earlier one when it starts, so code that goes through _Instance
// then reaches the newcomer even though the first still exists.
TEST_F(GunshipFlightTest, LatestStartedGunshipIsTheInstance) {
    steps(1);
    EXPECT_EQ(PlayerControl::_Instance.get(), gunship);
    engine::GameObject& second = object("Player 2");
    second.AddComponent<engine::Rigidbody>()->useGravity = false;
    PlayerControl* other = second.AddComponent<PlayerControl>();
    steps(1);
    EXPECT_EQ(PlayerControl::_Instance.get(), other);
}

/// The gunship with launchers under "Player/weapon" found by path at start.
class GunshipFireTest : public testsupport::GunshipFixture {
  protected:
    // The first call creates the "weapon" node under the player and later calls reuse it, so all
    // launchers share one parent. Call it before the first step, since the paths are looked up at
    // start.
    game::WeaponLauncher* launcher(const std::string& name) {
        if (!weapon) {
            weapon = &object("weapon");
            weapon->transform().SetParent(&player->transform());
        }
        engine::GameObject& o = object(name);
        o.transform().SetParent(&weapon->transform());
        return o.AddComponent<game::WeaponLauncher>();
    }
    engine::GameObject* weapon = nullptr;
};

TEST_F(GunshipFireTest, LaunchersFoundByPathFireFromTheirZones) {
    game::WeaponLauncher* gun = launcher("Bullet");
    game::WeaponLauncher* missiles = launcher("Missile");
    steps(1);
    EXPECT_EQ(gunship->b_WeaponLauncher.get(), gun);
    EXPECT_EQ(gunship->m_WeaponLauncher.get(), missiles);
    // No guided launcher was placed in this scene, so the reference stays empty after start.
    EXPECT_FALSE(gunship->gm_WeaponLauncher);
    input.holdZone(GlobalGameState::ZONE_BULLET);
    input.holdZone(GlobalGameState::ZONE_MISSILE);
    steps(20);
    EXPECT_LT(gun->Ammo, 10);
    EXPECT_LT(missiles->Ammo, 10);
}

// Within a frame the thrust is handled first, then the missile check, then the bullet check.
// Holding the missile zone without a launcher raises an error that ends the frame's handling
// there, so the gun keeps all 10 rounds. Once the zone is released the gun fires again.
TEST_F(GunshipFireTest, MissingMissileLauncherDropsTheLaterFireChecksOfThatFrameOnly) {
    game::WeaponLauncher* gun = launcher("Bullet");
    steps(10);
    input.holdZone(GlobalGameState::ZONE_FORWARD);
    input.holdZone(GlobalGameState::ZONE_MISSILE);
    input.holdZone(GlobalGameState::ZONE_BULLET);
    steps(20);
    EXPECT_EQ(gun->Ammo, 10);
    EXPECT_GE(engine::Log::count("UnassignedReference"), 1);
    EXPECT_GT(body->velocity().z, 0) << "the thrust before the missile check still acts";
    input.releaseZone(GlobalGameState::ZONE_MISSILE);
    steps(20);
    EXPECT_LT(gun->Ammo, 10);
}

TEST_F(GunshipFireTest, ButtonsFireTheirLaunchers) {
    game::WeaponLauncher* gun = launcher("Bullet");
    game::WeaponLauncher* missiles = launcher("Missile");
    game::WeaponLauncher* guided = launcher("Guided");
    // Assigned by hand, unlike the other two, which are found by their path.
    gunship->gm_WeaponLauncher = guided;
    steps(10);
    gunship->BulletFire();
    gunship->MisileFire();
    gunship->GuidedMisile();
    // Each button call uses one round of its own launcher: 10 becomes 9 in all three.
    EXPECT_EQ(gun->Ammo, 9);
    EXPECT_EQ(missiles->Ammo, 9);
    EXPECT_EQ(guided->Ammo, 9);
}

}  // namespace
