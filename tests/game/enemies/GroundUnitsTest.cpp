/*
 * Places a player at a chosen distance from guns, turrets, soldiers or trucks, runs frames and
 * checks what they did through recorded spawns, transforms and state. The fixture's builders make
 * a ready unit whose shots are all copies of "bullet_enemy", which is the name the shot counter
 * looks for. Tests that loop over cases reuse one world, so each pass destroys its objects and
 * runs a frame before the next, and passes that count shots clear the spawn list first. The clock
 * is not reset between passes, so timings inside a loop are taken relative to a start time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/AntiAirGunControl.h"
#include "game/enemies/DronePropellerRotate.h"
#include "game/enemies/PatrolRoute.h"
#include "game/enemies/RotateTurret.h"
#include "game/enemies/ShootBullet.h"
#include "game/enemies/ShootGuideMissile.h"
#include "game/enemies/SoldierBehaviour.h"
#include "game/enemies/TruckBehaviours.h"
#include "game/enemies/waterparticletime.h"
#include "game/weapons/Damage.h"
#include "tests/support/EnemyTest.h"

using engine::Vec3;
using game::SoliderState;
using testsupport::expectNear;

namespace {

class GroundUnitsTest : public testsupport::EnemyTest {
  protected:
    game::ShootBullet* gun(const Vec3& at, int kind = 0) {
        auto* g = object("Gun", at)->AddComponent<game::ShootBullet>();
        g->bullet = {"bullet_enemy"};
        g->kind = kind;
        return g;
    }
    // The muzzle sits one unit above the body, so bullets and sight start at y = 1. Automatic play
    // is off, so a playing animation can only mean that the behaviour started it.
    game::SoldierBehaviour* soldier(const Vec3& at) {
        engine::GameObject* body = object("Soldier", at);
        engine::GameObject* muzzle = child(*body, "ShootPos", {0, 1, 0});
        body->AddComponent<engine::Animation>()->clips.push_back({"walk", 1, true});
        body->GetComponent<engine::Animation>()->clip = "walk";
        body->GetComponent<engine::Animation>()->playAutomatically = false;
        auto* s = body->AddComponent<game::SoldierBehaviour>();
        s->bullet = {"bullet_enemy"};
        s->shootPos = &muzzle->transform();
        return s;
    }
    // Both patrol points lie on +z, so driving shows up as growing z. The route is an object of
    // its own, not a child of the truck, so tests have to find "Route" by name and destroy it too.
    game::TruckBehaviours* truck(const Vec3& at) {
        engine::GameObject* routeObject = object("Route");
        auto* route = routeObject->AddComponent<game::PatrolRoute>();
        for (Vec3 p : {Vec3(0, 0, 100), Vec3(0, 0, 200)}) {
            auto* point = child(*routeObject, "Point", p)->AddComponent<game::PatrolPoint>();
            route->patrolPoints.emplace_back(point);
        }
        engine::GameObject* body = object("Truck", at);
        // Added before the behaviour; the truck test later reads dustTrans, which nothing here
        // assigns.
        child(*body, "TireDust")->AddComponent<engine::ParticleSystem>();
        auto* t = body->AddComponent<game::TruckBehaviours>();
        t->patrolRoute = route;
        return t;
    }
    int shots() const { return templates.count("bullet_enemy"); }
};

// Shared by the gun and turret tests: acts means firing for the one and turning for the other.
struct RangeCase {
    int kind;
    float distance;
    bool acts;
};

// The pairs straddle a limit of 200 for kind 0 and 150 for kind 1. Kind 2 does nothing even at 10,
// so it has no range at all.
const RangeCase kRangeCases[] = {
    {0, 199, true}, {0, 201, false}, {1, 149, true}, {1, 151, false}, {2, 10, false},
};

TEST_F(GroundUnitsTest, GunRangeByKind) {
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " at " << c.distance);
        templates.spawns.clear();
        engine::GameObject* target = player({0, 0, c.distance});
        game::ShootBullet* g = gun({0, 0, 0}, c.kind);
        frames(200);  // long enough to pass the pause a late-starting gun begins with
        EXPECT_EQ(shots() > 0, c.acts);
        engine::Destroy(target);
        engine::Destroy(&g->gameObject());
        // Lets the removals take effect; otherwise the old player could still be found as the
        // target of the next case.
        frames(1);
    }
}

// The player stands along +x and five units up, so a turret in range must reach yaw 90 while its
// pitch stays 0 despite the height difference.
TEST_F(GroundUnitsTest, TurretRangeByKindAndYawOnly) {
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " at " << c.distance);
        engine::GameObject* target = player({c.distance, 5, 0});
        auto* turret = object("Turret")->AddComponent<game::RotateTurret>();
        turret->kind = c.kind;
        // Two seconds, enough for the turret to finish its quarter turn before the angle is read.
        frames(120);
        Vec3 euler = turret->transform().eulerAngles();
        EXPECT_NEAR(euler.y, c.acts ? 90.0f : 0.0f, 0.5f);
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        engine::Destroy(target);
        engine::Destroy(&turret->gameObject());
        frames(1);
    }
}

// Splits the recorded shots into bursts by the gaps between them, then checks size, length and
// rest. The first burst may be shorter than five, so the exact size is asked only of the second.
TEST_F(GroundUnitsTest, GunFiresBurstsOfAtMostFiveThenRestsTwoSeconds) {
    player({0, 0, 50});
    gun({0, 0, 0});
    runUntil(12);
    std::vector<std::vector<float>> bursts;
    // Far enough before time 0 that the first shot opens a burst; without that, bursts.back()
    // would be called on an empty list.
    float last = -10;
    for (const auto& s : templates.spawns) {
        // 1.5 s separates the two cases clearly: a whole burst fits in 1 s, and the rest between
        // bursts is longer than 2 s.
        if (s.time - last > 1.5f)
            bursts.emplace_back();
        bursts.back().push_back(s.time);
        last = s.time;
    }
    ASSERT_GE(bursts.size(), 3u);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        EXPECT_LE(bursts[i].size(), 5u);
        EXPECT_LE(bursts[i].back() - bursts[i].front(), 1.0f);
        if (i > 0) {
            EXPECT_GT(bursts[i].front() - bursts[i - 1].back(), 2.0f);
        }
    }
    EXPECT_EQ(bursts[1].size(), 5u);
}

TEST_F(GroundUnitsTest, GunAimsAboveThePlayerFromItsOwnPosition) {
    player({0, 0, 50});
    game::ShootBullet* g = gun({0, 0, 0});
    // Turns off the random spread so that the direction can be compared exactly.
    g->rndRange = 0;
    frames(20);
    ASSERT_FALSE(templates.spawns.empty());
    expectNear(templates.spawns[0].position, {0, 0, 0});
    // With the gun at the origin and the player at (0, 0, 50), the expected direction (0, 2, 50)
    // means the gun aims two units above the player's position.
    expectNear(templates.spawns[0].rotation * engine::math::kForward,
               engine::math::normalized(Vec3(0, 2, 50)));
}

// A null blockerLayer leaves the line of sight empty; otherwise a box on that layer stands halfway
// to the player.
struct SightCase {
    const char* what;
    const char* blockerLayer;
    bool fires;
};

// What counts is the layer of the first thing the ray meets, not whether it is the player object:
// a box on the "Player" layer lets the gun fire, one on "Terrain" does not.
TEST_F(GroundUnitsTest, SightRayStoppedByThePlayersLayerStillFires) {
    const SightCase cases[] = {
        {"clear line", nullptr, true},
        {"player's own layer in between", "Player", true},
        {"terrain in between", "Terrain", false},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.what);
        templates.spawns.clear();
        engine::GameObject* target = player({0, 0, 50});
        engine::GameObject* blocker =
            c.blockerLayer ? box("Blocker", {0, 0, 25}, {10, 10, 1}, c.blockerLayer) : nullptr;
        game::ShootBullet* g = gun({0, 0, 0});
        frames(200);
        EXPECT_EQ(shots() > 0, c.fires);
        // The blocker is null in the first case, hence the check before Destroy.
        for (engine::GameObject* o : {target, blocker, &g->gameObject()}) {
            if (o)
                engine::Destroy(o);
        }
        frames(1);
    }
}

// The interval runs on while the shooter is switched off, so it has long passed at 10 s and the
// first missile leaves in the next frame. Shots then fall at about 10, 13 and 16 s, which makes
// three by 16.5 s.
TEST_F(GroundUnitsTest, GuidedMissileSwitchedOnAtTenFiresAtOnceThenEveryThreeSeconds) {
    engine::GameObject* heli = object("Heli", {0, 10, 0});
    engine::GameObject* muzzle = child(*heli, "Muzzle", {0, -1, 2});
    auto* shooter = heli->AddComponent<game::ShootGuideMissile>();
    shooter->missile = {"missile_enemy"};
    shooter->shootPos = &muzzle->transform();
    runUntil(10);
    EXPECT_EQ(templates.count("missile_enemy"), 0);
    shooter->shootable = true;
    frames(1);
    ASSERT_EQ(templates.count("missile_enemy"), 1);
    // The muzzle's world position: (0, 10, 0) + (0, -1, 2) = (0, 9, 2).
    expectNear(templates.spawns[0].position, {0, 9, 2});
    runUntil(16.5f);
    ASSERT_EQ(templates.count("missile_enemy"), 3);
    EXPECT_NEAR(templates.spawns[1].time - templates.spawns[0].time, 3.0f, 0.02f);
    EXPECT_NEAR(templates.spawns[2].time - templates.spawns[1].time, 3.0f, 0.02f);
}

/// Copies that carry the impact component, as the game's missile does.
class ArmedTemplates : public testsupport::RecordingTemplates {
  public:
    engine::GameObject* instantiate(const std::string& name, const Vec3& position,
                                    const engine::Quat& rotation,
                                    engine::Transform* parent) override {
        // The base class records the copy first, so the spawn list and the shooter hold the same
        // object. The component must be on it before it is returned, or the shooter would find
        // nothing to set the owner on.
        engine::GameObject* copy =
            RecordingTemplates::instantiate(name, position, rotation, parent);
        copy->AddComponent<game::Damage>();
        return copy;
    }
};

TEST_F(GroundUnitsTest, AGuidedMissileBelongsToItsShooterSoItNeverHitsIt) {
    ArmedTemplates armed;
    // Replaces the fixture's recorder, so in this test the shots are in armed and not in
    // templates.
    engine.setTemplateSource(&armed);
    engine::GameObject* heli = object("Heli", {0, 10, 0});
    auto* shooter = heli->AddComponent<game::ShootGuideMissile>();
    shooter->missile = {"missile_enemy"};
    shooter->shootPos = &heli->transform();
    shooter->shootable = true;
    runUntil(3.1f);  // the first shot comes once the interval has passed since time 0
    ASSERT_EQ(armed.spawns.size(), 1u);
    EXPECT_EQ(armed.spawns[0].copy->GetComponent<game::Damage>()->Owner.get(), heli);
}

// The player is about 141 units away (100 across and 100 up), which is outside a range of 0 and
// inside one of 500.
TEST_F(GroundUnitsTest, AntiAirGunTracksOnlyWithinItsRange) {
    for (float range : {0.0f, 500.0f}) {
        SCOPED_TRACE(range);
        engine::GameObject* target = player({100, 100, 0});
        engine::GameObject* gunObject = object("AAGun");
        engine::GameObject* body = child(*gunObject, "Body");
        engine::GameObject* barrel = child(*gunObject, "Barrel", {0, 1, 0});
        auto* control = gunObject->AddComponent<game::AntiAirGunControl>();
        control->gunBody = &body->transform();
        control->gunTurret = &barrel->transform();
        control->shootableDistance = range;
        frames(120);
        if (range == 0) {
            expectNear(body->transform().forward(), {0, 0, 1});
            expectNear(barrel->transform().forward(), {0, 0, 1});
        } else {
            // The body only yaws, so its forward stays level along +x. The barrel also pitches:
            // from its height of 1 to the player at 100 the direction is (100, 99, 0).
            expectNear(body->transform().forward(), {1, 0, 0}, 1e-2f);
            expectNear(barrel->transform().forward(), engine::math::normalized(Vec3(100, 99, 0)));
        }
        engine::Destroy(target);
        engine::Destroy(gunObject);
        frames(1);
    }
}

// A soldier without sight or range must not advance its cycle at all: the state stays at its first
// value and the time counter at 0. The 600 frames are ten seconds, long enough for an active
// soldier to walk and fire.
TEST_F(GroundUnitsTest, HiddenOrDistantSoldierFreezes) {
    struct Case {
        const char* what;
        Vec3 playerAt;
        bool wall;
    };
    const Case cases[] = {{"behind terrain", {0, 0, 40}, true},
                          {"out of range", {0, 0, 81}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        templates.spawns.clear();
        engine::GameObject* target = player(c.playerAt);
        engine::GameObject* wall =
            c.wall ? box("Wall", {0, 1, 20}, {20, 20, 1}, "Terrain") : nullptr;
        game::SoldierBehaviour* s = soldier({0, 0, 0});
        // Starts turned away from the player, who is at yaw 0, so that even a small turn towards
        // the target would show.
        s->transform().setRotation(engine::math::fromEuler({0, 45, 0}));
        frames(600);
        EXPECT_EQ(s->State(), SoliderState::SHOOT);
        EXPECT_EQ(s->TimeCounter(), 0.0f);
        EXPECT_EQ(shots(), 0);
        expectNear(s->transform().position(), {0, 0, 0});
        EXPECT_NEAR(s->transform().eulerAngles().y, 45, 1e-3f);
        for (engine::GameObject* o : {target, wall, &s->gameObject()}) {
            if (o)
                engine::Destroy(o);
        }
        frames(1);
    }
}

// A soldier that may move walks between firing and idling; one that may not goes straight from
// SHOOT to IDLE.
TEST_F(GroundUnitsTest, SoldierCycle) {
    struct Case {
        bool moveable;
        std::vector<SoliderState> expected;
    };
    const Case cases[] = {
        {true, {SoliderState::SHOOT, SoliderState::MOVE, SoliderState::IDLE, SoliderState::SHOOT}},
        {false, {SoliderState::SHOOT, SoliderState::IDLE, SoliderState::SHOOT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveable);
        templates.spawns.clear();
        engine::GameObject* target = player({0, 0, 40});
        game::SoldierBehaviour* s = soldier({0, 0, 0});
        s->moveable = c.moveable;
        s->shootTimeRange = 1;
        s->idleTime = 1;
        std::vector<SoliderState> seen;
        float start = engine::Time::time();
        float firstShot = -1;
        // Stops at five seconds, so a soldier stuck in one state fails the comparison below
        // instead of looping for ever.
        for (int i = 0; i < 60 * 5 && seen.size() < c.expected.size(); ++i) {
            engine.frame(1.0f / 60);
            // Keeps only changes, so a state held for many frames appears once and the list can be
            // compared with the expected order.
            if (seen.empty() || seen.back() != s->State())
                seen.push_back(s->State());
            // Measured from the start of this case, because the second case begins with the clock
            // already running.
            if (firstShot < 0 && shots() > 0)
                firstShot = engine::Time::time() - start;
        }
        EXPECT_EQ(seen, c.expected);
        // The aiming time is drawn from [1, 1]: the shot comes in the first frame after it.
        EXPECT_NEAR(firstShot, 1.0f + 2.0f / 60, 1.0f / 60 + 1e-3f);
        for (engine::GameObject* o : {target, &s->gameObject()})
            engine::Destroy(o);
        frames(1);
    }
}

TEST_F(GroundUnitsTest, WalkingSoldierPlaysItsAnimationAndMoves) {
    player({0, 0, 40});
    game::SoldierBehaviour* s = soldier({0, 0, 0});
    s->shootTimeRange = 1;
    // Steps to the first walking frame, so that the ten frames after it, about 0.17 s, fall inside
    // the walk.
    while (s->State() != SoliderState::MOVE)
        engine.frame(1.0f / 60);
    frames(10);
    EXPECT_TRUE(s->GetComponent<engine::Animation>()->isPlaying());
    EXPECT_GT(engine::math::length(s->transform().position()), 0.1f);
}

TEST_F(GroundUnitsTest, SoldierWithoutAnAnimationWalksOnAndKeepsFiringOnItsCycle) {
    player({0, 0, 40});
    game::SoldierBehaviour* s = soldier({0, 0, 0});
    // Takes away what the builder added, leaving an otherwise complete soldier; the missing part
    // must be logged without stopping the walk or the firing.
    engine::Destroy(s->GetComponent<engine::Animation>());
    s->shootTimeRange = 1;
    s->idleTime = 1;
    frames(60 * 10);
    // A cycle of at most 1 s aiming, 1.1 s walking and 1 s idle: three shots or more in 10 s.
    EXPECT_GE(shots(), 3);
    EXPECT_GT(engine::math::length(s->transform().position()), 0.1f) << "it walked";
    EXPECT_EQ(engine::Log::count("has no Animation"), 1) << "the scene fault is reported once";
}

// The two distances straddle 600. The player stands to the side on +x, clear of the route along
// +z.
TEST_F(GroundUnitsTest, TruckDrivesOnlyWithinSixHundred) {
    struct Case {
        float distance;
        bool drives;
    };
    for (Case c : {Case{600.5f, false}, Case{599.5f, true}}) {
        SCOPED_TRACE(c.distance);
        engine::GameObject* target = player({c.distance, 0, 0});
        game::TruckBehaviours* t = truck({0, 0, 0});
        frames(30);
        auto* dust = t->dustTrans->GetComponent<engine::ParticleSystem>();
        // Compared with the expected flag, not just tested for true, so dust left on while the
        // truck stands still fails too.
        EXPECT_EQ(dust->enabled(), c.drives);
        EXPECT_EQ(dust->enableEmission, c.drives);
        EXPECT_EQ(t->transform().position().z > 1, c.drives);
        engine::Destroy(target);
        engine::Destroy(&t->gameObject());
        engine::Destroy(engine.world().find("Route"));
        frames(1);
    }
}

// The block's near face is at z = 7.5. In half a second the truck passes z = 1 only with moveMode
// off; once the block is gone it must drive in both modes, which shows that it was waiting and not
// stopped for good.
TEST_F(GroundUnitsTest, TruckWaitsForObstaclesOnlyInMoveMode) {
    for (bool moveMode : {true, false}) {
        SCOPED_TRACE(moveMode);
        engine::GameObject* target = player({50, 0, 0});
        engine::GameObject* block = box("Block", {0, 1, 8}, {4, 4, 1});
        game::TruckBehaviours* t = truck({0, 0, 0});
        t->moveMode = moveMode;
        frames(30);
        EXPECT_EQ(t->transform().position().z > 1, !moveMode);
        engine::Destroy(block);
        frames(30);
        EXPECT_GT(t->transform().position().z, 1);
        engine::Destroy(target);
        engine::Destroy(&t->gameObject());
        engine::Destroy(engine.world().find("Route"));
        frames(1);
    }
}

TEST_F(GroundUnitsTest, WaterEffectLivesOneSecondAfterItsFirstFrame) {
    // Held through a Ref because the object destroys itself and a plain pointer could not be
    // tested afterwards.
    engine::Ref<engine::GameObject> splash = object("Splash");
    splash->AddComponent<game::waterparticletime>();
    runUntil(0.95f);
    EXPECT_TRUE(splash);
    runUntil(1.05f);
    EXPECT_FALSE(splash);
}

TEST_F(GroundUnitsTest, PropellerSpinsAboutItsForwardAxis) {
    auto* prop = object("Propeller")->AddComponent<game::DronePropellerRotate>();
    // Six steps of 0.01 s give 0.06 s, and -30 degrees in that time means 500 degrees per second,
    // turning negatively about forward. Comparing whole rotations avoids the wrap from 0 to 360 in
    // Euler angles.
    frames(6, 0.01f);
    EXPECT_NEAR(engine::math::angle(prop->transform().rotation(),
                                    engine::math::angleAxis(-30, engine::math::kForward)),
                0.0f, 0.1f);
}

}  // namespace
