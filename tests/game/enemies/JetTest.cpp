/*
 * Puts a jet together from separate components, steps the engine frame by frame and checks the
 * flight model, the pilot's state changes, crash damage and carrier launches. The pilot decides a
 * state in AIstate and passes orders on through the flight model's fields, such as Sangsung and
 * FollowTarget, while the weapon controller shows in CurrentWeapon what was fired. Tests force a
 * state, or place objects around the jet, before a frame runs and read the results afterwards. The
 * fixture's component pointers are shared state that jet() overwrites, so they refer to the jet
 * built last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/AIController.h"
#include "game/enemies/FlightOnHit.h"
#include "game/enemies/FlightSystem.h"
#include "game/enemies/SetFlyF16_Carrier.h"
#include "game/enemies/SetFlyFlag.h"
#include "game/register.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/WeaponController.h"
#include "tests/support/EnemyTest.h"

using engine::Vec3;
using game::AIState;

namespace {

class JetTest : public testsupport::EnemyTest {
  protected:
    JetTest() { game::registerGameTypes(); }

    /// A jet: body without gravity, flight model, weapons and (optionally) its pilot.
    engine::GameObject* jet(const Vec3& at, bool withPilot = true) {
        // Without a pilot the flight model can be driven by hand, since nothing else in the test
        // writes its fields. No frame runs in here, so a test can still set fields or disable
        // components before their first update.
        engine::GameObject* j = object("F16", at);
        body = j->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        weapons = j->AddComponent<game::WeaponController>();
        flight = j->AddComponent<game::FlightSystem>();
        pilot = withPilot ? j->AddComponent<game::AIController>() : nullptr;
        return j;
    }

    engine::Rigidbody* body = nullptr;
    game::WeaponController* weapons = nullptr;
    game::FlightSystem* flight = nullptr;
    game::AIController* pilot = nullptr;
};

// With gravity off nothing pulls the body down, so the full length of the velocity can be compared
// with zero. Two seconds are enough to take 80 down to below 0.1.
TEST_F(JetTest, WithoutFollowOrClimbOutTheJetCoastsToAStop) {
    jet({0, 500, 0}, false);
    frames(1);
    body->setVelocity({0, 0, 80});
    frames(120);
    EXPECT_LT(engine::math::length(body->velocity()), 0.1f);
}

// Velocity is the sum of two parts: the steady Speed and an extra that moveSpeed() reports and
// that decays over time. The first bound shows that a SpeedMax of 1000 does not reach the extra
// within three frames. SpeedUp() acts at once, so the last check needs no frame in between.
TEST_F(JetTest, FollowingFliesAtSpeedTowardsTheTargetWhileExtraSpeedBleedsOff) {
    jet({0, 500, 0}, false);
    flight->FollowTarget = true;
    flight->PositionTarget = {0, 500, 10000};
    flight->SpeedMax = 1000;
    frames(3);
    float extra = flight->moveSpeed();
    EXPECT_LT(extra, 100);
    frames(300);
    EXPECT_LT(flight->moveSpeed(), extra);
    EXPECT_NEAR(engine::math::length(body->velocity()), flight->Speed + flight->moveSpeed(), 2);
    EXPECT_GT(body->velocity().z, 0);

    float before = flight->moveSpeed();
    flight->SpeedUp();  // a push towards SpeedMax
    EXPECT_GT(flight->moveSpeed(), before);
}

TEST_F(JetTest, ClimbOutFliesStraightAtFortyWithThePhysicsAsleep) {
    engine::GameObject* j = jet({0, 500, 0}, false);
    // Negative pitch is nose up. At 40 units a second and 20 degrees, one second gains 40 *
    // sin(20°), about 13.7 in height, which is why the check below asks for more than 10. The body
    // sleeps meanwhile, so the distance cannot come from its velocity.
    j->transform().setRotation(engine::math::fromEuler({-20, 0, 0}));
    flight->Sangsung = true;
    frames(1);
    Vec3 start = j->transform().position();
    frames(60);  // one second: 50 physics steps
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(engine::math::distance(start, j->transform().position()), 40, 1);
    EXPECT_GT(j->transform().position().y, start.y + 10);
}

// One row is one frame of the pilot: the state it starts in, what surrounds the jet, and the state
// it must be in when the frame ends. A null obstacleTag goes with rows that have no obstacle.
struct PilotCase {
    const char* what;
    AIState from;
    float height;
    bool obstacle;  // an untagged box 50 ahead
    const char* obstacleTag;
    bool withPlayer;
    AIState to;
};

// Height and the probe ahead take precedence over the state's own work. In the row at 500 with an
// untagged box, the pilot enters FlyUP because of the box and leaves it in the same frame because
// it is above 150, so TurnPosition is what remains visible. The missile and bullet rows use the
// same place for the box, and ending in Patrol instead shows that the probe skipped it.
TEST_F(JetTest, PilotTransitions) {
    const PilotCase cases[] = {
        {"low with nothing ahead climbs out", AIState::Patrol, 50, false, nullptr, true,
         AIState::FlyUP},
        {"something ahead climbs out", AIState::Attacking, 120, true, "Untagged", true,
         AIState::FlyUP},
        {"high up the climb-out ends in the same frame", AIState::Patrol, 500, true, "Untagged",
         true, AIState::TurnPosition},
        {"a missile ahead is no obstacle", AIState::Idle, 500, true, "missile", true,
         AIState::Patrol},
        {"a bullet ahead is no obstacle", AIState::Idle, 500, true, "bullet", true,
         AIState::Patrol},
        {"patrol without a player turns", AIState::Patrol, 500, false, nullptr, false,
         AIState::TurnPosition},
        {"attacking without a target patrols", AIState::Attacking, 500, false, nullptr, true,
         AIState::Patrol},
        {"climb-out above 150 turns", AIState::FlyUP, 160, false, nullptr, true,
         AIState::TurnPosition},
        {"climb-out below 150 goes on", AIState::FlyUP, 120, false, nullptr, true, AIState::FlyUP},
    };
    for (const PilotCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The player is placed high up and behind the jet, out of the way of the probe that looks
        // forward for obstacles.
        engine::GameObject* target = c.withPlayer ? player({0, 900, -500}) : nullptr;
        engine::GameObject* obstacle =
            c.obstacle ? box("Thing", {0, c.height, 50}, {10, 10, 2}, "Default", c.obstacleTag)
                       : nullptr;
        engine::GameObject* j = jet({0, c.height, 0});
        j->transform().setRotation(engine::math::fromEuler({0, 0, 0}));
        pilot->AIstate = c.from;
        // The lock-on is random, so leaving it on could turn a Patrol result into Attacking in
        // some runs.
        pilot->DistanceLock = 0;  // no lock-on in these cases
        engine.frame(1.0f / 60);
        EXPECT_EQ(pilot->AIstate, c.to);
        // The objects must go before the next row, or an old box or player would still be found
        // there. The extra frame completes the removal. Null entries come from rows without a
        // player or an obstacle.
        for (engine::GameObject* o : {target, obstacle, j}) {
            if (o)
                engine::Destroy(o);
        }
        frames(1);
    }
}

// The climb-out is decided anew from the height in each frame, not just on entering Patrol: the
// state is put back by hand 30 times and must return to FlyUP each time. At 300 the same reset
// state has to last.
TEST_F(JetTest, LowJetReentersClimbOutEveryFrameHighJetDoesNot) {
    player({0, 80, 800});
    engine::GameObject* j = jet({0, 80, 0});
    pilot->DistanceLock = 0;
    for (int i = 0; i < 30; ++i) {
        engine.frame(1.0f / 60);
        EXPECT_EQ(pilot->AIstate, AIState::FlyUP);
        EXPECT_TRUE(flight->Sangsung);
        pilot->AIstate = AIState::Patrol;  // re-entered on the next frame all the same
    }
    // The earlier climb-out has changed both pose and flight order, so position, rotation and
    // Sangsung are all reset. Otherwise the five frames would start with the jet still climbing.
    j->transform().setPosition({0, 300, 0});
    j->transform().setRotation(engine::Quat(1, 0, 0, 0));
    flight->Sangsung = false;
    frames(5);
    EXPECT_EQ(pilot->AIstate, AIState::Patrol);
}

// The three starting pitches must end in the same climb. At about 13.7 units of height a second,
// three seconds lift the jet from 50 to at most about 91, still under the 150 at which FlyUP would
// end, so the state check holds for the whole run.
TEST_F(JetTest, ClimbOutBelowHundredRaisesTheNoseFromLevelDownOrUp) {
    struct Case {
        const char* what;
        float pitch;  // positive: nose down
    };
    for (Case c : {Case{"level", 0}, Case{"nose down", 10}, Case{"nose up", -10}}) {
        SCOPED_TRACE(c.what);
        player({0, 80, 800});
        engine::GameObject* j = jet({0, 50, 0});
        j->transform().setRotation(engine::math::fromEuler({c.pitch, 0, 0}));
        pilot->DistanceLock = 0;
        frames(60 * 3);
        EXPECT_EQ(pilot->AIstate, AIState::FlyUP);
        // Euler angles read from 0 to 360 here, so 20 degrees nose up appears as 340. The upper
        // bound of 359 rejects a jet that stayed level, and the lower one rejects a climb steeper
        // than 30 degrees.
        const float pitch = j->transform().eulerAngles().x;
        EXPECT_GT(pitch, 330) << "about 20 degrees nose up";
        EXPECT_LT(pitch, 359);
        EXPECT_GT(j->transform().position().y, 52) << "it climbs";
        engine::Destroy(j);
        engine::Destroy(engine.world().find("Player"));
        frames(1);
    }
}

// A low height sends a patrolling pilot into a climb-out, but an attacking one may dive below 100
// as long as nothing is in its way. The run ends in TurnPosition once the target is within a third
// of DistanceAttack: 350 / 3 is about 117, and the check adds 5 for the movement within a frame.
TEST_F(JetTest, AnAttackRunGoesBelowHundredToFireAtALowTarget) {
    engine::GameObject* target = player({0, 60, 700});
    engine::GameObject* j = jet({0, 150, 0});
    flight->Speed = 45;
    flight->SpeedMax = 60;
    flight->FollowTarget = true;
    pilot->AIstate = AIState::Attacking;
    pilot->Target = target;
    pilot->DistanceAttack = 350;
    pilot->WeaponSelected = 1;
    int shots = 0;
    float lowest = 150;
    // The time limit ends the loop if the pilot never breaks off; the state check after it then
    // fails instead of the test hanging.
    while (pilot->AIstate == AIState::Attacking && engine::Time::time() < 30) {
        engine.frame(1.0f / 60);
        // The pilot fires by writing WeaponSelected to CurrentWeapon. Clearing the field after
        // each frame makes a 1 mean a shot in that frame, so the sum counts frames with a shot.
        shots += weapons->CurrentWeapon == 1;
        weapons->CurrentWeapon = 0;
        lowest = std::min(lowest, j->transform().position().y);
    }
    EXPECT_LT(lowest, 100) << "it dived on the target";
    EXPECT_GT(shots, 20) << "it fired on the way in";
    EXPECT_EQ(pilot->AIstate, AIState::TurnPosition) << "and broke off close to it";
    EXPECT_LT(engine::math::distance(j->transform().position(), target->transform().position()),
              350.0f / 3 + 5);
}

// A request works as a toggle and is used up by the frame that handles it, so the flag has to be
// set again for the second switch. The decoy is a target other than the player, which lets the
// last check tell that the request replaced it.
TEST_F(JetTest, AttackRequestTogglesBetweenPatrolAndAttacking) {
    engine::GameObject* target = player({0, 500, 900});
    engine::GameObject* decoy = object("Decoy", {0, 500, 950});
    jet({0, 500, 0});
    pilot->DistanceLock = 0;
    pilot->Target = decoy;
    frames(1);
    pilot->attakingflag = true;
    float extra = flight->moveSpeed();
    frames(1);
    EXPECT_EQ(pilot->AIstate, AIState::Attacking);
    EXPECT_GT(flight->moveSpeed(), extra);  // SpeedUp
    EXPECT_FALSE(pilot->attakingflag);
    pilot->attakingflag = true;
    frames(1);
    EXPECT_EQ(pilot->AIstate, AIState::Patrol);
    EXPECT_EQ(pilot->Target.get(), target);  // the request takes the player as target
}

// Idle lasts while the flight model's steering point is far off. The distance that matters lies
// between the two values tried: about 20000 keeps the pilot idle for five frames, about 5000
// releases it in one.
TEST_F(JetTest, IdleEndsWhenTheSteeringPointIsWithinFlyDistance) {
    player({0, 2000, -3000});
    jet({0, 500, 0});
    pilot->AIstate = AIState::Idle;
    pilot->DistanceLock = 0;
    flight->PositionTarget = {0, 500, 20000};
    frames(5);
    EXPECT_EQ(pilot->AIstate, AIState::Idle);
    flight->PositionTarget = {0, 500, 5000};
    frames(1);
    EXPECT_EQ(pilot->AIstate, AIState::Patrol);
}

// The number of frames before the lock-on is random, so the test waits for it instead of counting.
// At one chance in five, 200 frames without a lock-on have a probability of about 0.8^200, or
// 4e-20.
TEST_F(JetTest, PatrolLocksOnAboutOneFrameInFive) {
    engine::GameObject* target = player({0, 500, 2000});
    jet({0, 500, 0});
    // The pilot picks its weapon from this list, so its size sets the valid range of
    // WeaponSelected: three entries allow 0 to 2.
    weapons->WeaponLists.resize(3);
    int frameCount = 0;
    while (pilot->AIstate == AIState::Patrol && frameCount < 200) {
        engine.frame(1.0f / 60);
        ++frameCount;
    }
    EXPECT_EQ(pilot->AIstate, AIState::Attacking);
    EXPECT_EQ(pilot->Target.get(), target);
    EXPECT_TRUE(flight->FollowTarget);
    EXPECT_GE(pilot->WeaponSelected, 0);
    EXPECT_LT(pilot->WeaponSelected, 3);
    EXPECT_GT(frameCount, 0);
}

TEST_F(JetTest, CloseAttackBreaksOffForTwentyFiveToTwentyNineSeconds) {
    // 78 ahead and 20 aside: within a third of the firing range, outside the obstacle probe.
    engine::GameObject* target = player({20, 500, 75});
    jet({0, 500, 0});
    pilot->AIstate = AIState::Attacking;
    pilot->Target = target;
    // At this rate the pilot does not fire, which leaves the break-off as the one thing under
    // test.
    pilot->AttackRate = 99;
    frames(1);
    ASSERT_EQ(pilot->AIstate, AIState::TurnPosition);
    float from = engine::Time::time();
    frames(1);
    Vec3 turn = pilot->turnDirection();
    EXPECT_EQ(turn.y, 0.0f);  // an unmoved target flattens the offset
    for (float component : {turn.x, turn.z}) {
        EXPECT_GE(component, -1.8f);
        EXPECT_LE(component, 0.2f);
    }
    // Steps of 0.1 seconds cover the long turn in fewer than 300 frames. They also make the
    // measured end coarser, which the 0.2 above 29 allows for. The limit of 40 stops the loop if
    // the turn never ends.
    while (pilot->AIstate == AIState::TurnPosition && engine::Time::time() < from + 40)
        engine.frame(0.1f);
    EXPECT_EQ(pilot->AIstate, AIState::Attacking);
    EXPECT_GT(engine::Time::time() - from, 25);
    EXPECT_LT(engine::Time::time() - from, 29.2f);
}

// A higher AttackRate means fewer shots. The window for 80 is centred on 190 shots in 1000 frames,
// wide enough for the spread of a random draw, while 99 must give none at all.
TEST_F(JetTest, FiringRateFollowsAttackRate) {
    struct Case {
        int attackRate;
        int minShots, maxShots;  // in 1000 frames facing the target within range
    };
    for (Case c : {Case{80, 140, 240}, Case{99, 0, 0}}) {
        SCOPED_TRACE(c.attackRate);
        engine::GameObject* target = player({0, 500, 200});
        engine::GameObject* j = jet({0, 500, 0});
        pilot->DistanceLock = 0;
        pilot->AttackRate = c.attackRate;
        pilot->WeaponSelected = 1;
        int shots = 0;
        for (int i = 0; i < 1000; ++i) {
            engine.frame(1.0f / 60);
            shots += weapons->CurrentWeapon == 1;
            weapons->CurrentWeapon = 0;
            // Putting pose and velocity back after each frame keeps the jet 200 away from the
            // target and facing it. Otherwise it would fly past, and the shots would depend on its
            // path as well as on the rate.
            j->transform().setPosition({0, 500, 0});
            j->transform().setRotation(engine::Quat(1, 0, 0, 0));
            body->setVelocity({0, 0, 0});
        }
        EXPECT_GE(shots, c.minShots);
        EXPECT_LE(shots, c.maxShots);
        engine::Destroy(target);
        engine::Destroy(j);
        frames(1);
    }
}

// The classification is called directly after each move, so no frame can come between the move and
// the result. The last step changes the height alone, by 1, and that is enough for Flying.
TEST_F(JetTest, TargetMotionIsClassified) {
    engine::GameObject* target = player({0, 500, 2000});
    jet({0, 500, 0}, true);
    pilot->Target = target;
    pilot->DistanceLock = 0;
    frames(2);
    EXPECT_EQ(pilot->targetBehavior(), game::TargetBehavior::Static);
    target->transform().setPosition({5, 500, 2000});
    pilot->TargetBehaviorCal();
    EXPECT_EQ(pilot->targetBehavior(), game::TargetBehavior::Moving);
    target->transform().setPosition({5, 501, 2000});
    pilot->TargetBehaviorCal();
    EXPECT_EQ(pilot->targetBehavior(), game::TargetBehavior::Flying);
}

TEST_F(JetTest, CrashIntoTaggedObjectsDamagesTheJet) {
    engine::GameObject* j = jet({0, 500, 0}, false);
    auto* hitPoints = j->AddComponent<game::DamageManager>();
    hitPoints->HP = 1000;
    for (int i = 0; i < 5; ++i)
        hitPoints->paticle.push_back({nullptr, {"effect" + std::to_string(i)}});
    auto* crash = j->AddComponent<game::FlightOnHit>();
    frames(1);
    // Hit points are read after the first frame, so a change made during start-up would not count
    // as crash damage.
    int hp = hitPoints->HP;
    for (const char* tag : {"Untagged", "Terrain"}) {
        engine::GameObject* other = object("Ground");
        other->setTag(tag);
        // The contact carries just the object that was hit. The handler is called by hand, without
        // a physics step, and the 100 points are the total for both tags.
        engine::Collision contact;
        contact.gameObject = other;
        crash->OnCollisionEnter(contact);
    }
    EXPECT_EQ(hitPoints->HP, hp - 100);
}

TEST_F(JetTest, EmptyCarrierLaunchesNothingAndIsMarkedDone) {
    player({0, 0, 100});
    auto* carrier = object("Carrier")->AddComponent<game::SetFlyFlag>();
    frames(2);
    EXPECT_TRUE(carrier->Launched());
    EXPECT_FALSE(engine::Log::contains("MissingReference"));
}

// The launch starts when the player comes near: 2000 away is too far, 600 is close enough. Jet i
// gets its flight model after 4 * i seconds and its pilot 9 seconds later, so the three pilots
// start at about 9, 13 and 17 seconds, inside the 20 that are recorded.
TEST_F(JetTest, CarrierJetsLeaveFourSecondsApartAndComeUnderThePilotAfterNine) {
    engine::GameObject* target = player({0, 0, 2000});
    auto* carrier = object("Carrier")->AddComponent<game::SetFlyFlag>();
    engine::GameObject* point = object("TurnPoint", {0, 0, 500});
    std::vector<engine::GameObject*> jets;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* j = jet({float(i) * 20, 10, 0});
        // Both components must be off before the first frame, because their being enabled is what
        // the test later reads as leaving and as being piloted.
        flight->setEnabled(false);
        pilot->setEnabled(false);
        j->AddComponent<game::SetFlyF16_Carrier>()->point = &point->transform();
        carrier->f16_carrier.emplace_back(j);
        jets.push_back(j);
    }
    frames(2);
    EXPECT_FALSE(carrier->Launched());  // 2000 away
    runUntil(1);
    target->transform().setPosition({0, 0, 600});
    engine.frame(1.0f / 60);
    float launch = engine::Time::time();
    EXPECT_TRUE(carrier->Launched());

    // -1 marks an event that has not happened yet, so the first frame in which a component is
    // enabled is kept and later ones do not overwrite it. The tolerance of 0.05 is three frames.
    std::vector<float> left(3, -1), piloted(3, -1);
    while (engine::Time::time() < launch + 20) {
        engine.frame(1.0f / 60);
        for (int i = 0; i < 3; ++i) {
            if (left[i] < 0 && jets[i]->GetComponent<game::FlightSystem>()->enabled())
                left[i] = engine::Time::time() - launch;
            if (piloted[i] < 0 && jets[i]->GetComponent<game::AIController>()->enabled())
                piloted[i] = engine::Time::time() - launch;
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(left[i], 4.0f * i, 0.05f);
        EXPECT_NEAR(piloted[i] - left[i], 9.0f, 0.05f);
        EXPECT_EQ(jets[i]->GetComponent<game::SetFlyF16_Carrier>(), nullptr);
    }
}

TEST_F(JetTest, CarrierJetTurnsToLookAtItsPoint) {
    player({0, 0, 3000});
    engine::GameObject* point = object("TurnPoint", {300, 200, 300});
    engine::GameObject* j = jet({0, 10, 0});
    flight->setEnabled(false);
    pilot->setEnabled(false);
    auto* launch = j->AddComponent<game::SetFlyF16_Carrier>();
    launch->point = &point->transform();
    frames(1);
    // Started by hand, the launch needs no carrier. The pilot being enabled marks its end, and the
    // 10 second limit leaves one second beyond the usual nine.
    launch->SetStart();
    const float start = engine::Time::time();
    while (!pilot->enabled() && engine::Time::time() < start + 10)
        engine.frame(1.0f / 60);
    ASSERT_TRUE(pilot->enabled());
    const Vec3 wanted =
        engine::math::normalized(point->transform().position() - j->transform().position());
    // 0.8 allows about 37 degrees off the line to the point. The starting pose would fail: its
    // forward axis is z, and 300 / 465 gives a dot product of about 0.65.
    EXPECT_GT(glm::dot(j->transform().forward(), wanted), 0.8f) << "it turned to the point";
    EXPECT_GT(j->transform().position().y, 40) << "and climbed towards it";
}

}  // namespace
