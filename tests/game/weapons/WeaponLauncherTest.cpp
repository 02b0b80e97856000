// Weapon launcher: the three gates, the main volley through the crosshair, the guided missile,
// the napalm burst, the counters, reload with its sounds, the lock-on seeker and its marks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gui/GuiSystem.h"
#include "engine/gui/ScreenText.h"
#include "engine/render/Camera.h"
#include "game/enemies/Indicator.h"
#include "game/player/LeaveBullets.h"
#include "game/weapons/Damage.h"
#include "game/weapons/MoverMYMissile.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponLauncher.h"
#include "tests/support/CaseName.h"
#include "tests/support/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::GlobalGameState;

// The scene has a player with a weapon child, a main camera ten units behind at the same height,
// and the texts that show the counters. Where a launcher hangs and what its object is called both
// matter: under the player it spends the shared counters, and the name picks which one. The
// counters are static, so tests set the one they depend on.
class WeaponLauncherTest : public testsupport::WeaponsTest {
  protected:
    WeaponLauncherTest() {
        templates.add("shell", [](GameObject& o) { body(o); });
        templates.add("missile", [](GameObject& o) {
            body(o);
            o.AddComponent<game::MoverMYMissile>()->Speed = 0;
        });
        // Carries both Damage and a mover, so a test can check the owner on each of them.
        templates.add("napalm", [](GameObject& o) {
            body(o);
            o.AddComponent<game::Damage>();
            o.AddComponent<game::MoverMYMissile>();
        });
        GameObject* camera = object("Main Camera", {0, 50, -10}, "MainCamera");
        camera->AddComponent<engine::Camera>();
        GameObject* gui = object("GUI");
        display = gui->AddComponent<game::LeaveBullets>();
        display->bulletText = gui->AddComponent<engine::ScreenText>();
        display->missileText = child(*gui, "missiles")->AddComponent<engine::ScreenText>();
        display->guideMissileText = child(*gui, "guided")->AddComponent<engine::ScreenText>();
        // The tag, position and Indicator belong to the player's side of the scene; launchers for
        // other shooters are put under untagged objects such as a jet or a turret.
        player = object("Player", {0, 50, 0}, "Player");
        player->AddComponent<game::Indicator>();
        weapon = child(*player, "weapon");
    }

    /// A launcher on an object of that name under parent, with muzzles along its nose.
    game::WeaponLauncher* launcher(GameObject& parent, const std::string& name, int muzzles = 1,
                                   const std::string& shell = "shell") {
        // With the player as parent the launcher ends up at (0, 50, 2) and its muzzles at (0, 50,
        // 3), (1, 50, 3) and so on. Distances and angles in the lock tests are measured from the
        // launcher, not from its parent.
        GameObject* o = child(parent, name, {0, 0, 2});
        auto* l = o->AddComponent<game::WeaponLauncher>();
        l->Shell = {shell};
        for (int i = 0; i < muzzles; ++i)
            l->ShellOuter.push_back(&child(*o, "muzzle", {i * 1.0f, 0, 1})->transform());
        return l;
    }
    /// Calls Shoot once in each of n frames; returns the game times of the shots that fired.
    std::vector<float> holdTrigger(game::WeaponLauncher& l, int n) {
        std::vector<float> times;
        for (int i = 0; i < n; ++i) {
            frames(1);
            // Read after the frame and just before the call, so only what this Shoot spawned
            // counts. A volley from several muzzles gives one time. Launchers with another
            // template would never be noticed here.
            const int before = templates.spawned("shell");
            l.Shoot();
            if (templates.spawned("shell") > before)
                times.push_back(engine::Time::time());
        }
        return times;
    }

    /// Runs frames past the first fire-rate interval, so the next Shoot can fire.
    void warmUp() { frames(12); }
    /// One shot after the warm-up, then three frames of flight; the shells alive then.
    std::vector<GameObject*> volley(game::WeaponLauncher& l) {
        warmUp();
        l.Shoot();
        // Physics has to step before the push can be seen in the velocity. The pointers returned
        // are good only while the shells live.
        frames(3);
        return templates.alive("shell");
    }

    game::LeaveBullets* display = nullptr;
    GameObject* player = nullptr;
    // Launchers below this object count as the player's, so they aim through the crosshair and
    // spend the counters.
    GameObject* weapon = nullptr;
};

TEST_F(WeaponLauncherTest, HoldingTheGunFiresTenShotsThenReloadsForASecondWithBothSounds) {
    // High enough that the counter never refuses a shot, leaving the fire rate and the reload as
    // the only limits.
    GlobalGameState::c_bulletCount = 1000;
    auto* gun = launcher(*weapon, "Bullet");
    gun->SoundReloading = engine::Assets::clip("reloading");
    gun->SoundReloaded = engine::Assets::clip("reloaded");
    // Ten shots take about one second and the reload one more, so the eleventh falls inside the
    // 2.5 s.
    const std::vector<float> shots = holdTrigger(*gun, 150);  // 2.5 s

    // Also guards the access to shots[10] below.
    ASSERT_GT(shots.size(), 10u);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        // Gap 10 is the one that holds the reload, and is checked separately after the loop.
        if (i != 10) {
            EXPECT_GT(shots[i] - shots[i - 1], 0.1f) << "shot " << i;
        }
    }
    EXPECT_GE(shots[10] - shots[9], 1.0f);  // the reload between the 10th and 11th shot
    EXPECT_EQ(playedCount("reloading"), 1);
    EXPECT_EQ(playedCount("reloaded"), 1);
    EXPECT_EQ(GlobalGameState::c_bulletCount, 1000 - static_cast<int>(shots.size()));
    EXPECT_EQ(display->bulletText->text, std::to_string(GlobalGameState::c_bulletCount));
}

TEST_F(WeaponLauncherTest, InfinityAmmoReloadsEveryFrameYetKeepsFiringAtTheFireRate) {
    auto* gun = launcher(*object("Turret"), "Cannon");
    gun->InfinityAmmo = true;
    gun->ReloadTime = 0;
    gun->SoundReloading = engine::Assets::clip("reloading");
    const std::vector<float> shots = holdTrigger(*gun, 120);  // 2 s
    EXPECT_GE(shots.size(), 15u);
    for (std::size_t i = 1; i < shots.size(); ++i)
        EXPECT_GT(shots[i] - shots[i - 1], 0.1f);
    // There is a reload between each pair of shots; the one after the last shot may not have
    // started when the frames end, hence the minus one.
    EXPECT_GE(playedCount("reloading"), static_cast<int>(shots.size()) - 1);
}

TEST_F(WeaponLauncherTest, TwoMuzzleBulletLauncherFiresBothOnItsLastRoundThenStops) {
    // One round is enough to pass the gate, and the whole volley then leaves: both muzzles fire
    // and the counter stops at 0 instead of going to -1.
    GlobalGameState::c_bulletCount = 1;
    auto* gun = launcher(*weapon, "Bullet", 2);
    warmUp();
    gun->Shoot();
    EXPECT_EQ(templates.spawned("shell"), 2);
    EXPECT_EQ(GlobalGameState::c_bulletCount, 0);
    // Half a second is well past the fire rate, so only the empty counter can refuse the second
    // call.
    frames(30);
    gun->Shoot();
    EXPECT_EQ(templates.spawned("shell"), 2);
}

TEST_F(WeaponLauncherTest, EveryMainVolleyProjectileIsAimedAtTheCrosshairAndPushedByTheAim) {
    GlobalGameState::c_missileCount = 10;
    GameObject* wall = object("Wall", {0, 50, 300});
    // The box reaches 50 units either way from its centre at z 300, which puts its near face at z
    // 250.
    box(*wall, 50);
    auto shells = volley(*launcher(*weapon, "Missile", 2));
    ASSERT_EQ(shells.size(), 2u);
    for (GameObject* s : shells) {
        // The camera looks along +z through the crosshair; the wall stops the ray at z 250.
        const Vec3 toAim = engine::math::normalized(Vec3(0, 50, 250) - s->transform().position());
        // The muzzles are one unit apart, so each shell needs its own direction to the common
        // point. A cosine of 0.999 allows about 2.5 degrees.
        EXPECT_GT(glm::dot(s->transform().forward(), toAim), 0.999f);
        EXPECT_GT(s->GetComponent<engine::Rigidbody>()->velocity().z, 1000.0f);
    }
    // The counter drops by one for each projectile, not for each call: two muzzles take it from 10
    // to 8.
    EXPECT_EQ(GlobalGameState::c_missileCount, 8);
    EXPECT_EQ(display->missileText->text, "8");
}

TEST_F(WeaponLauncherTest, VolleyIsDestroyedAfterShellLifeTime) {
    GlobalGameState::c_bulletCount = 10;
    auto* gun = launcher(*weapon, "Bullet");
    // Half a second is 30 frames, so the shell must still be there after 28 and be gone after 32.
    gun->ShellLifeTime = 0.5f;
    warmUp();
    gun->Shoot();
    frames(28);
    EXPECT_EQ(templates.alive("shell").size(), 1u);
    frames(4);
    EXPECT_TRUE(templates.alive("shell").empty());
}

TEST_F(WeaponLauncherTest, GuidedMissileLauncherFiresOneMissileFromMuzzleZeroWithItsLock) {
    GlobalGameState::c_guideMissileCount = 5;
    auto* guided = launcher(*weapon, "GuideMissile", 3, "missile");
    guided->Seeker = true;
    // No waiting time, so the warm-up frames are enough to get the lock that the missile must
    // receive.
    guided->TimeToLock = 0;
    GameObject* enemy = object("Boat", {0, 50, 100}, "Enemy");
    warmUp();
    ASSERT_EQ(guided->lockedTarget(), enemy);
    guided->Shoot();
    auto missiles = templates.alive("missile");
    // Three muzzles are fitted, yet one missile leaves and the counter falls by one, from 5 to 4.
    ASSERT_EQ(missiles.size(), 1u);
    // Exact equality holds because no frame has run since the shot.
    EXPECT_EQ(missiles[0]->transform().position(), guided->ShellOuter[0]->position());
    EXPECT_EQ(missiles[0]->GetComponent<game::MoverMYMissile>()->Target.get(), enemy);
    EXPECT_EQ(GlobalGameState::c_guideMissileCount, 4);
    EXPECT_EQ(display->guideMissileText->text, "4");
}

// Pairs the launcher's object name with the counter that this name selects. The pointer refers to
// a static member, so it is valid when the cases are registered, before a test runs.
struct GateCase {
    const char* name;
    int* counter;
};

class WeaponLauncherGateTest : public WeaponLauncherTest,
                               public ::testing::WithParamInterface<GateCase> {};

TEST_P(WeaponLauncherGateTest, EmptyCounterRefusesTheShotEvenAwayFromThePlayer) {
    *GetParam().counter = 0;
    auto* mine = launcher(*weapon, GetParam().name);
    // A launcher outside the player does not spend the counter, but an empty one still stops it.
    auto* other = launcher(*object("Jet"), GetParam().name);
    warmUp();
    mine->Shoot();
    other->Shoot();
    EXPECT_EQ(templates.spawned("shell"), 0);
    // A refused shot must not use up the magazine either.
    EXPECT_EQ(mine->Ammo, 10);
}

INSTANTIATE_TEST_SUITE_P(Counters, WeaponLauncherGateTest,
                         ::testing::Values(GateCase{"Bullet", &GlobalGameState::c_bulletCount},
                                           GateCase{"Missile", &GlobalGameState::c_missileCount},
                                           GateCase{"GuideMissile",
                                                    &GlobalGameState::c_guideMissileCount}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponLauncherTest, RefusedShotStillMovesTheFireRateClockOn) {
    auto* fresh = launcher(*weapon, "Bullet");
    auto* refused = launcher(*weapon, "Bullet");
    // Both launchers wait the same two seconds, so the refused calls that follow are the only
    // difference between them.
    frames(120);
    for (int i = 0; i < 28; ++i) {
        refused->Shoot();  // the counter is empty
        frames(1);
    }
    // Ten is enough for both launchers, so the counter cannot be what holds the second one back.
    // It is held by its own clock, which the refused calls moved on.
    GlobalGameState::c_bulletCount = 10;
    fresh->Shoot();
    refused->Shoot();
    EXPECT_EQ(fresh->Ammo, 9);
    EXPECT_EQ(refused->Ammo, 10);
}

TEST_F(WeaponLauncherTest, LauncherAwayFromThePlayerFiresAlongItsMuzzlesAndSpendsNoCounter) {
    // Has to be above zero, since an empty counter would refuse the jet's shot too.
    GlobalGameState::c_bulletCount = 5;
    GameObject* jet = object("Jet", {100, 50, 0});
    // Turns the nose from +z to +x. The player's camera looks along +z, so shells aimed through
    // the crosshair would fail the check on x.
    jet->transform().setRotation(engine::math::fromEuler({0, 90, 0}));
    auto shells = volley(*launcher(*jet, "Bullet", 2));
    ASSERT_EQ(shells.size(), 2u);
    for (GameObject* s : shells) {
        EXPECT_NEAR(s->transform().forward().x, 1, 1e-4f);
        EXPECT_GT(s->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f);
    }
    EXPECT_EQ(GlobalGameState::c_bulletCount, 5);
}

TEST_F(WeaponLauncherTest, NapalmBurstFiresBothMuzzlesPerSalvoAndSetsTheOwner) {
    GameObject* jet = object("Jet");
    body(*jet)->setVelocity({0, 0, 25});
    auto* burst = launcher(*jet, "Napalm");
    // Without a shell template, the burst is the only source of projectiles in this test.
    burst->Shell = {};
    burst->pl = true;
    burst->NumBullet = 2;
    burst->Missile = {"napalm"};
    burst->RigidbodyProjectile = true;
    GameObject* muzzles = child(burst->gameObject(), "outer");
    burst->MissileOuter = {&child(*muzzles, "left")->transform(),
                           &child(*muzzles, "right")->transform()};
    warmUp();
    burst->Shoot();
    auto shots = templates.alive("napalm");
    // Two salvos from two muzzles make four.
    ASSERT_EQ(shots.size(), 4u);
    for (GameObject* s : shots) {
        EXPECT_EQ(s->GetComponent<game::Damage>()->Owner.get(), jet);
        EXPECT_EQ(s->GetComponent<game::MoverMYMissile>()->Owner.get(), jet);
        // Read before any frame, so the velocity is exactly what the shots took over from the
        // jet's body.
        EXPECT_EQ(s->GetComponent<engine::Rigidbody>()->velocity(), Vec3(0, 0, 25));
    }
    // The log text is matched with this spelling, so changing the message in the launcher breaks
    // the test.
    EXPECT_TRUE(engine::Log::contains("NAPAM"));
}

TEST_F(WeaponLauncherTest, MainVolleyLeavesTheOwnerAsTheTemplateHasIt) {
    GlobalGameState::c_missileCount = 5;
    // Uses the napalm template as the shell because plain shells have no Damage whose owner could
    // be read. Unlike the burst, the main volley leaves that owner unset.
    auto* rockets = launcher(*weapon, "Missile", 1, "napalm");
    warmUp();
    rockets->Shoot();
    ASSERT_EQ(templates.alive("napalm").size(), 1u);
    EXPECT_FALSE(templates.alive("napalm")[0]->GetComponent<game::Damage>()->Owner);
}

// One candidate for the seeker, with the time given to it and the outcome expected.
struct LockCase {
    const char* what;
    Vec3 offset;   // of the candidate from the launcher, which looks along +z
    float waited;  // seconds since the start (the last unlock)
    bool locked;
};

class WeaponLauncherLockTest : public WeaponLauncherTest,
                               public ::testing::WithParamInterface<LockCase> {};

TEST_P(WeaponLauncherLockTest, LockNeedsRangeConeAndTimeToLock) {
    auto* seeker = launcher(*object("Turret"), "Seeker");
    seeker->Seeker = true;
    // The launcher sits two units ahead of the turret, so this is added to make the offset count
    // from the launcher itself.
    GameObject* candidate = object("Boat", Vec3(0, 0, 2) + GetParam().offset, "Enemy");
    // Rounded, because a product such as 2.2 x 60 may come out just under 132 and would lose a
    // frame when cut off.
    frames(static_cast<int>(std::lround(GetParam().waited * 60)));
    EXPECT_EQ(seeker->lockedTarget() == candidate, GetParam().locked) << GetParam().what;
}

// Each failing case breaks one condition only. The candidate at (100, 0, 100) is about 141 units
// away, nearer than the 150 that locks, but 45 degrees off the nose. The two at 150 units differ
// only in the waiting time.
INSTANTIATE_TEST_SUITE_P(
    Candidates, WeaponLauncherLockTest,
    ::testing::Values(LockCase{"in range and cone after TimeToLock", {0, 0, 150}, 2.2f, true},
                      LockCase{"before TimeToLock", {0, 0, 150}, 1.8f, false},
                      LockCase{"out of range", {0, 0, 210}, 2.2f, false},
                      LockCase{"outside the cone", {100, 0, 100}, 2.2f, false}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST_F(WeaponLauncherTest, LockIsDroppedWhenTheTargetLeavesTheConeAndTimeToLockRestarts) {
    auto* seeker = launcher(*object("Turret"), "Seeker");
    seeker->Seeker = true;
    seeker->TimeToLock = 0.5f;
    GameObject* boat = object("Boat", {0, 0, 100}, "Enemy");
    frames(40);
    ASSERT_EQ(seeker->lockedTarget(), boat);
    // Still about 100 units away, as before, but almost at right angles to the nose, so it is the
    // cone and not the range that drops the lock.
    boat->transform().setPosition({100, 0, 10});
    frames(1);
    EXPECT_EQ(seeker->lockedTarget(), nullptr);
    boat->transform().setPosition({0, 0, 100});
    // The boat is back in the cone, but 20 frames are only 0.33 s of the 0.5 s needed. The 15
    // frames that follow bring it to 0.58 s.
    frames(20);
    EXPECT_EQ(seeker->lockedTarget(), nullptr);
    frames(15);
    EXPECT_EQ(seeker->lockedTarget(), boat);
}

TEST_F(WeaponLauncherTest, TheLockToneSoundsOnceForEachNewLock) {
    auto* seeker = launcher(*object("Turret"), "Seeker");
    seeker->Seeker = true;
    seeker->TimeToLock = 0.5f;
    seeker->SoundLocked = engine::Assets::clip("lock tone");
    GameObject* boat = object("Boat", {0, 0, 100}, "Enemy");
    frames(40);
    ASSERT_EQ(seeker->lockedTarget(), boat);
    frames(20);  // the seeker keeps finding the same target: no new lock
    EXPECT_EQ(playedCount("lock tone"), 1);
    boat->transform().setPosition({100, 0, 10});  // out of the cone: unlocked
    frames(1);
    boat->transform().setPosition({0, 0, 100});
    // Longer than the 30 frames of TimeToLock, which started again at the unlock.
    frames(40);
    ASSERT_EQ(seeker->lockedTarget(), boat);
    EXPECT_EQ(playedCount("lock tone"), 2);
}

TEST_F(WeaponLauncherTest, LastTagWithACandidateSetsTheLockAndAReloadDropsIt) {
    auto* seeker = launcher(*object("Turret"), "Seeker");
    seeker->Seeker = true;
    seeker->TimeToLock = 0;
    // The tags are searched in order and a later hit replaces an earlier one, so the truck wins
    // although the boat is much nearer. The last tag matches nothing and must not clear the lock.
    seeker->TargetTag = {"Boat", "Truck", "Drone"};
    object("Near boat", {0, 0, 30}, "Boat");
    GameObject* truck = object("Far truck", {0, 0, 150}, "Truck");
    frames(2);
    EXPECT_EQ(seeker->lockedTarget(), truck);

    seeker->TargetTag = {"Truck"};
    seeker->TimeToLock = 10;  // no new lock after the reload's unlock
    // An empty magazine starts the reload in the next frame, and the reload releases the target.
    seeker->Ammo = 0;
    frames(1);
    EXPECT_TRUE(seeker->Reloading);
    EXPECT_EQ(seeker->lockedTarget(), nullptr);
}

TEST_F(WeaponLauncherTest, MarksUseTheConeWidenedByATenth) {
    auto* seeker = launcher(*player, "Seeker");
    seeker->Seeker = true;
    seeker->TargetLockOnTexture = engine::Assets::texture("lockon");
    seeker->TargetLockedTexture = engine::Assets::texture("locked");
    // Cosines 0.75 (mark only) and 0.6 (nothing) from the launcher at (0, 50, 2).
    object("Wide", Vec3(0, 50, 2) + Vec3(std::sqrt(1 - 0.75f * 0.75f), 0, 0.75f) * 50.0f, "Enemy");
    // The offset is a unit vector (0.8, 0, 0.6) times 50, so its z part is directly the cosine to
    // the nose. Both objects are equally far away and differ only in angle.
    object("Far out", Vec3(0, 50, 2) + Vec3(0.8f, 0, 0.6f) * 50.0f, "Enemy");
    frames(1);
    int marks = 0;
    for (const engine::DrawCommand& c : engine::GuiSystem::current()->commands()) {
        if (c.texture && c.texture->name == "lockon")
            ++marks;
        // After a single frame nothing can be locked yet, so the texture for a locked target must
        // not be drawn.
        EXPECT_FALSE(c.texture && c.texture->name == "locked");
    }
    EXPECT_EQ(marks, 1);
}

TEST_F(WeaponLauncherTest, MarkIsCentredOnTheTargetsScreenPoint) {
    auto* seeker = launcher(*player, "Seeker");
    seeker->Seeker = true;
    seeker->TimeToLock = 0;
    seeker->TargetLockedTexture = engine::Assets::texture("locked");
    GameObject* boat = object("Boat", {0, 50, 100}, "Enemy");
    frames(2);
    ASSERT_EQ(seeker->lockedTarget(), boat);
    const engine::Texture& picture = seeker->TargetLockedTexture;
    const Vec3 p = engine::Camera::main()->WorldToScreenPoint(boat->transform().position());
    // Without this flag the test would pass when no mark is drawn at all.
    bool found = false;
    for (const engine::DrawCommand& c : engine::GuiSystem::current()->commands()) {
        if (c.texture != picture)
            continue;
        found = true;
        EXPECT_FLOAT_EQ(c.rect.x, p.x - picture->width / 2);
        // Screen points count y from the bottom while GUI rectangles count it from the top, hence
        // the flip by the screen height before centring.
        EXPECT_FLOAT_EQ(c.rect.y, (engine.screenHeight() - p.y) - picture->height / 2);
        EXPECT_FLOAT_EQ(c.rect.width, static_cast<float>(picture->width));
    }
    EXPECT_TRUE(found);
}

TEST_F(WeaponLauncherTest, EachShotSpinsTheBarrelWhichThenSlowsDown) {
    auto* gun = launcher(*object("Turret"), "Cannon");
    GameObject* barrel = child(gun->gameObject(), "barrel");
    gun->TorqueObject = barrel;
    // 600 degrees per second over a frame of 1/60 s gives the 10 degrees expected after the first
    // frame.
    gun->TorqueSpeedAxis = {0, 0, 600};
    warmUp();
    gun->Shoot();
    frames(1);
    const float first = barrel->transform().localEulerAngles().z;
    frames(1);
    // The angle adds up over the frames, so the first turn is taken off to get the second one
    // alone.
    const float second = barrel->transform().localEulerAngles().z - first;
    EXPECT_NEAR(first, 10.0f, 0.5f);
    EXPECT_GT(second, 0.0f);
    EXPECT_LT(second, first);
}

TEST_F(WeaponLauncherTest, ShotSoundIsOneOfTheGunClips) {
    auto* gun = launcher(*object("Turret"), "Cannon");
    gun->SoundGun = {engine::Assets::clip("bang1"), engine::Assets::clip("bang2")};
    warmUp();
    gun->Shoot();
    // The clip may be either of the two, so only the sum is fixed: one shot plays one sound.
    EXPECT_EQ(playedCount("bang1") + playedCount("bang2"), 1);
}

TEST_F(WeaponLauncherTest, ControllerFiresTheChosenLauncherAndWrapsOnSwitch) {
    GameObject* jet = object("Jet");
    auto* controller = jet->AddComponent<game::WeaponController>();
    auto* first = launcher(*jet, "Gun");
    auto* second = launcher(*jet, "Rocket");
    // The empty middle entry lets the test try a slot without a launcher as well as an index past
    // the end.
    controller->WeaponLists = {first, nullptr, second};
    warmUp();
    controller->LaunchWeapon(2);
    EXPECT_EQ(second->Ammo, 9);
    controller->LaunchWeapon(1);  // empty entry
    controller->LaunchWeapon(7);  // outside the list
    // The requested index is kept even when nothing can be fired with it, so CurrentWeapon may lie
    // outside the list.
    EXPECT_EQ(controller->CurrentWeapon, 7);
    EXPECT_EQ(first->Ammo, 10);
    // Back to the last valid entry, from where the switch must wrap round to 0.
    controller->CurrentWeapon = 2;
    controller->SwitchWeapon();
    EXPECT_EQ(controller->CurrentWeapon, 0);
    // Without an argument the current entry is fired. The first launcher has not shot since the
    // warm-up, so its fire rate does not hold it back although no frame has passed.
    controller->LaunchWeapon();
    EXPECT_EQ(first->Ammo, 9);
}

}  // namespace
