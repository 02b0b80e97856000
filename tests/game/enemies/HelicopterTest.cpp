/*
 * Checks the two movement components of a helicopter: one that patrols a route and one that fights
 * as a state machine over Attack, Idle, Turn and Avoid. Both sit on the same object with combat
 * switched off, and patrol hands over by swapping the enabled flags. Combat tests begin in a
 * chosen state, then either run one frame to see a single transition or run for a set time to
 * measure a turn, a climb or a delay. Each build overwrites the fixture's patrol and combat
 * pointers, so they refer to the latest helicopter only.
 */
#include <gtest/gtest.h>

#include "game/enemies/HelicopterBehaviour.h"
#include "game/enemies/HelicopterBehaviourF.h"
#include "game/enemies/PatrolRoute.h"
#include "game/enemies/ShootGuideMissile.h"
#include "tests/support/EnemyTest.h"

using engine::Vec3;
using game::HeliState;
using testsupport::expectNear;

namespace {

class HelicopterTest : public testsupport::EnemyTest {
  protected:
    /// A helicopter (child of a group object) carrying both movement components, its missile
    /// shooter, and the combat machine switched off as the scenes place it.
    engine::GameObject* helicopter(const Vec3& at, float yaw = 0) {
        // The group matters: the route is expected to list "HeliGroup" as the patroller, and the
        // tests clean up by destroying this parent, which takes the helicopter with it.
        engine::GameObject* group = object("HeliGroup");
        engine::GameObject* heli = child(*group, "Heli");
        heli->transform().setPosition(at);
        heli->transform().setRotation(engine::math::fromEuler({0, yaw, 0}));
        heli->AddComponent<game::ShootGuideMissile>()->missile = {"missile_enemy"};
        patrol = heli->AddComponent<game::HelicopterBehaviour>();
        combat = heli->AddComponent<game::HelicopterBehaviourF>();
        combat->setEnabled(false);
        return heli;
    }
    /// The combat machine alone, started in a state.
    engine::GameObject* fighter(const Vec3& at, HeliState state, float yaw = 0) {
        engine::GameObject* heli = helicopter(at, yaw);
        patrol->setEnabled(false);
        combat->setEnabled(true);
        // Set before the first frame, so the machine's first update already runs in this state.
        combat->heliState = state;
        return heli;
    }
    // The combat machine's wish to fire, read from the shooter on the same object; no missile has
    // to be launched to see it.
    bool shootable() const { return combat->GetComponent<game::ShootGuideMissile>()->shootable; }

    game::HelicopterBehaviour* patrol = nullptr;
    game::HelicopterBehaviourF* combat = nullptr;
};

// The limit is strict: at exactly 300 the patrol flies on and keeps control, at 299.9 it hands
// over, and it still moves in that same frame. At 600.5 it does not move at all, although it is
// already entered as a patroller of the route.
TEST_F(HelicopterTest, PatrolHandsOverToCombatBelowThreeHundred) {
    struct Case {
        float distance;
        bool moves;
        bool handsOver;
    };
    const Case cases[] = {{600.5f, false, false}, {300, true, false}, {299.9f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        engine::GameObject* target = player({c.distance, 50, 0});
        engine::GameObject* heli = helicopter({0, 50, 0});
        engine::GameObject* routeObject = object("Route");
        auto* route = routeObject->AddComponent<game::PatrolRoute>();
        route->patrolPoints.emplace_back(
            child(*routeObject, "Point", {0, 50, -100})->AddComponent<game::PatrolPoint>());
        patrol->patrolRoute = route;
        engine.frame(1.0f / 60);
        EXPECT_EQ(engine::math::length(heli->transform().position() - Vec3(0, 50, 0)) > 0.1f,
                  c.moves);
        EXPECT_EQ(combat->enabled(), c.handsOver);
        EXPECT_EQ(patrol->enabled(), !c.handsOver);
        // Exactly one entry, checked with ASSERT because the next line reads element 0.
        ASSERT_EQ(route->ActivePatrollers().size(), 1u);
        EXPECT_EQ(route->ActivePatrollers()[0]->name(), "HeliGroup");
        for (engine::GameObject* o :
             {target, &heli->transform().parent()->gameObject(), routeObject})
            engine::Destroy(o);
        frames(1);
    }
}

// One row of the transition table: the state before and after a single frame, and whether that
// frame allows fire and forward flight.
struct CombatCase {
    const char* what;
    HeliState from;
    Vec3 playerAt;            // the helicopter is at (0, 100, 0) facing +z
    const char* obstacleTag;  // null: nothing ahead
    HeliState to;
    bool fires;
    bool movesForward;
};

// A frame that changes state neither fires nor moves forward: the new state's behaviour begins
// with the following frame. So turning onto the target gives Attack with fire still off, while
// staying in Attack gives both.
TEST_F(HelicopterTest, CombatTransitions) {
    const CombatCase cases[] = {
        {"attack: head-on",
         HeliState::Attack,
         {0, 130, 200},
         nullptr,
         HeliState::Attack,
         true,
         true},
        {"attack: obstacle ahead",
         HeliState::Attack,
         {0, 130, 200},
         "Untagged",
         HeliState::Avoid,
         false,
         false},
        {"attack: target nearly below",
         HeliState::Attack,
         {5, 70, 5},
         nullptr,
         HeliState::Idle,
         false,
         false},
        {"attack: target behind",
         HeliState::Attack,
         {0, 130, -200},
         nullptr,
         HeliState::Idle,
         false,
         false},
        {"idle: obstacle ahead",
         HeliState::Idle,
         {0, 130, 200},
         "Untagged",
         HeliState::Avoid,
         false,
         false},
        {"idle: flies on", HeliState::Idle, {0, 130, 200}, nullptr, HeliState::Idle, false, true},
        {"turn: facing the target",
         HeliState::Turn,
         {0, 130, 200},
         nullptr,
         HeliState::Attack,
         false,
         false},
        {"turn: obstacle ahead",
         HeliState::Turn,
         {300, 130, 0},
         "Untagged",
         HeliState::Avoid,
         false,
         false},
        {"avoid: still within its time",
         HeliState::Avoid,
         {0, 130, 200},
         nullptr,
         HeliState::Avoid,
         false,
         true},
    };
    for (const CombatCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* target = player(c.playerAt);
        // The near face is 29 units ahead at the helicopter's own height. An ordinary tag such as
        // "Untagged" leads to Avoid; projectile tags are handled differently and have their own
        // test.
        engine::GameObject* obstacle =
            c.obstacleTag ? box("Rock", {0, 100, 30}, {20, 20, 2}, "Default", c.obstacleTag)
                          : nullptr;
        engine::GameObject* heli = fighter({0, 100, 0}, c.from);
        engine.frame(1.0f / 60);
        EXPECT_EQ(combat->heliState, c.to);
        EXPECT_EQ(shootable(), c.fires);
        EXPECT_EQ(heli->transform().position().z > 0.1f, c.movesForward);
        for (engine::GameObject* o :
             {target, obstacle, &heli->transform().parent()->gameObject()}) {
            if (o)
                engine::Destroy(o);
        }
        frames(1);
    }
}

// The clock is run to 2 s first on purpose: with an idle time of 0.5 s, a start counted from 0
// would have run out already. Lasting until 0.5 s after the change proves that Attack stores the
// moment it gives up.
TEST_F(HelicopterTest, IdleEndsAfterIdleTimeFromTheAttackThatStartedIt) {
    player({0, 130, -500});  // behind: Attack gives up at once
    runUntil(2);
    fighter({0, 100, 0}, HeliState::Attack);
    combat->idleTime = 0.5f;
    engine.frame(1.0f / 60);
    float idleFrom = engine::Time::time();
    EXPECT_EQ(combat->heliState, HeliState::Idle);
    runUntil(idleFrom + 0.45f);
    EXPECT_EQ(combat->heliState, HeliState::Idle);
    runUntil(idleFrom + 0.55f);
    EXPECT_EQ(combat->heliState, HeliState::Turn);
}

// Entering Idle from Avoid does not store a start time, unlike entering it from Attack. The start
// is still 0 and the clock is at about 0.5 s, so an idle time of 0.5 s is over by the next frame.
TEST_F(HelicopterTest, AvoidEndsAfterTurnTimeAndTheIdleItEntersMayEndAtOnce) {
    player({0, 130, 500});
    fighter({0, 100, 0}, HeliState::Avoid);
    combat->turnTime = 0.5f;
    combat->idleTime = 0.5f;
    runUntil(0.45f);
    EXPECT_EQ(combat->heliState, HeliState::Avoid);
    while (combat->heliState == HeliState::Avoid)
        engine.frame(1.0f / 60);
    EXPECT_EQ(combat->heliState, HeliState::Idle);
    // The tolerance is one and a half frames, since the change can only be seen at the end of a
    // frame.
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1.5f / 60);
    engine.frame(1.0f / 60);
    EXPECT_EQ(combat->heliState, HeliState::Turn);  // initIdleTime was never set
    engine.frame(1.0f / 60);
    EXPECT_EQ(combat->heliState, HeliState::Attack);  // the target is ahead
}

// The target is at yaw 90, so the 20 degree limit is reached at yaw 70. At 50 degrees per second
// that takes 70 / 50 = 1.4 s, which the two waits bracket.
TEST_F(HelicopterTest, TurnSwingsRoundUntilWithinTwentyDegreesThenAttacks) {
    player({500, 130, 0});
    engine::GameObject* heli = fighter({0, 100, 0}, HeliState::Turn);
    runUntil(1.35f);
    EXPECT_EQ(combat->heliState, HeliState::Turn);
    runUntil(1.45f);
    EXPECT_EQ(combat->heliState, HeliState::Attack);
    EXPECT_NEAR(heli->transform().eulerAngles().y, 70, 2);
}

TEST_F(HelicopterTest, TurnStateYawsRightAtFiftyDegreesPerSecond) {
    player({-500, 130, 0});  // to the left: the helicopter still turns right
    engine::GameObject* heli = fighter({0, 100, 0}, HeliState::Turn);
    // Sixty frames are one second, so the yaw is 50. The target lies at 270, still 140 degrees
    // away, and the state therefore remains Turn.
    frames(60);
    EXPECT_NEAR(heli->transform().eulerAngles().y, 50, 1);
    EXPECT_EQ(combat->heliState, HeliState::Turn);
}

// A projectile ahead freezes the machine instead of sending it to Avoid as another obstacle would:
// state, position and yaw must all be unchanged after ten frames.
TEST_F(HelicopterTest, ProjectileAheadHoldsFireAndMovementInEveryState) {
    for (HeliState state :
         {HeliState::Attack, HeliState::Idle, HeliState::Turn, HeliState::Avoid}) {
        for (const char* tag : {"missile", "bullet"}) {
            SCOPED_TRACE(::testing::Message() << int(state) << " " << tag);
            engine::GameObject* target = player({300, 100, 300});  // same height: no band step
            engine::GameObject* projectile =
                box("Projectile", {0, 100, 40}, {4, 4, 4}, "Default", tag);
            engine::GameObject* heli = fighter({0, 100, 0}, state);
            // Set to true by hand, so that the check below proves the flag is actively cleared and
            // was not merely left off.
            combat->GetComponent<game::ShootGuideMissile>()->shootable = true;
            frames(10);
            EXPECT_EQ(combat->heliState, state);
            EXPECT_FALSE(shootable());
            expectNear(heli->transform().position(), {0, 100, 0});
            EXPECT_NEAR(heli->transform().eulerAngles().y, 0, 1e-3f);
            for (engine::GameObject* o :
                 {target, projectile, &heli->transform().parent()->gameObject()})
                engine::Destroy(o);
            frames(1);
        }
    }
}

// Within 20 units of the player's height the helicopter moves away from it, up when above and down
// when below; at the same height or from 20 units on it holds. Starting at 19.9 it rises only
// about 0.1, because it stops on leaving the band.
TEST_F(HelicopterTest, AltitudeBandPushesAwayFromThePlayersHeight) {
    struct Case {
        float heightAbovePlayer;
        float expectedRise;  // in one second at UDSpeed 3
    };
    const Case cases[] = {{0, 0}, {10, 3}, {-10, -3}, {19.9f, 0.1f}, {20, 0}, {-20, 0}, {25, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heightAbovePlayer);
        // The helicopter stays at 100 and the player's height is varied: 10 above means a player
        // at 90. The player is far ahead, so only the height matters.
        engine::GameObject* target = player({0, 100 - c.heightAbovePlayer, 5000});
        engine::GameObject* heli = fighter({0, 100, 0}, HeliState::Idle);
        // Long enough to keep the machine in Idle for the whole second, whatever the clock shows
        // in later cases.
        combat->idleTime = 1000;
        frames(60);
        // One frame's step is 3 / 60 = 0.05, so the tolerance allows the climb to end one frame
        // early or late.
        EXPECT_NEAR(heli->transform().position().y - 100, c.expectedRise, 0.06f);
        engine::Destroy(target);
        engine::Destroy(&heli->transform().parent()->gameObject());
        frames(1);
    }
}

// Left is the default way round a wall; only a wall on the right as well turns the helicopter
// right. Ground below makes it climb without turning.
TEST_F(HelicopterTest, AvoidTurnsAwayFromObstaclesAndClimbsOverGround) {
    struct Case {
        const char* what;
        bool wallRight;
        bool ground;
        float expectedYaw;  // after one second
        float expectedRise;
    };
    const Case cases[] = {
        {"wall ahead, clear right: turns left", false, false, -10, 0},
        {"wall ahead and right: turns right", true, false, 10, 0},
        {"ground below: climbs", false, true, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 400 units above the helicopter, far outside the altitude band, so any rise comes from
        // avoiding the ground.
        engine::GameObject* target = player({0, 500, 5000});
        // The ground's top is at y = 91, nine units below the helicopter, and nothing stands
        // ahead; the wall is wide enough to stay ahead during the ten degree turn.
        engine::GameObject* wall =
            c.ground ? box("Ground", {0, 90, 0}, {400, 2, 400}, "Terrain", "Terrain")
                     : box("Wall", {0, 100, 30}, {400, 400, 2});
        engine::GameObject* right = c.wallRight ? box("Side", {30, 100, 0}, {2, 400, 20}) : nullptr;
        engine::GameObject* heli = fighter({0, 100, 0}, HeliState::Avoid);
        frames(60);
        EXPECT_EQ(combat->heliState, HeliState::Avoid);
        // deltaAngle gives a signed result, so a left turn reported as 350 compares as -10.
        EXPECT_NEAR(engine::math::deltaAngle(0, heli->transform().eulerAngles().y), c.expectedYaw,
                    0.5f);
        EXPECT_NEAR(heli->transform().position().y - 100, c.expectedRise, 0.1f);
        for (engine::GameObject* o :
             {target, wall, right, &heli->transform().parent()->gameObject()}) {
            if (o)
                engine::Destroy(o);
        }
        frames(1);
    }
}

}  // namespace
