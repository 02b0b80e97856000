// Gun and rocket pods: trigger, shot interval, magazine, sounds, owner and launch of the shots.
#include <gtest/gtest.h>

#include "game/weapons/BulletCS.h"
#include "game/weapons/Damage.h"
#include "game/weapons/MissileCS.h"
#include "game/weapons/MoverBullet.h"
#include "tests/support/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Each test hangs one pod component on the same gunship, and shots are counted through the
// templates, so the tests need no projectile code. The gunship sits above the pod in the
// hierarchy, which lets the owner tests tell the ship from the pod.
class PodTest : public testsupport::WeaponsTest {
  protected:
    PodTest() {
        templates.add("round", [](GameObject& o) {
            body(o);
            o.AddComponent<game::Damage>();
            o.AddComponent<game::MoverBullet>()->Lifetime = 10;
        });
        gunship = object("Gunship", {0, 50, 0});
        gunshipBody = body(*gunship);
        podObject = child(*gunship, "Pod", {0, -1, 2});
        podObject->AddComponent<engine::AudioSource>();
        // The order matters: rounds[0] is later compared with the left muzzle and rounds[1] with
        // the right one.
        muzzles = {&child(*podObject, "left", {-1, 0, 0})->transform(),
                   &child(*podObject, "right", {1, 0, 0})->transform()};
    }
    game::BulletCS* gunPod() {
        auto* pod = podObject->AddComponent<game::BulletCS>();
        pod->bullet = {"round"};
        pod->bulletpos = muzzles;
        pod->shotSound = engine::Assets::clip("shot");
        pod->emptySound = engine::Assets::clip("empty");
        pod->reloadSound = engine::Assets::clip("reload");
        return pod;
    }
    // Rockets take their template from missileObj where the gun uses bullet. No reload sound is
    // set, as only the gun tests call Reload.
    game::MissileCS* rocketPod() {
        auto* pod = podObject->AddComponent<game::MissileCS>();
        pod->missileObj = {"round"};
        pod->bulletpos = muzzles;
        pod->shotSound = engine::Assets::clip("shot");
        pod->emptySound = engine::Assets::clip("empty");
        return pod;
    }
    /// Shot times while the trigger is held for n frames (a shot spawns two rounds).
    template <class Pod>
    std::vector<float> hold(Pod& pod, int n) {
        // A shot is noticed by a rise in the spawn count at the top of each pass, so the one fired
        // by the press itself is recorded before any frame runs. Since seen starts at 0, call this
        // before the pod has spawned anything. The trigger is still held on return.
        std::vector<float> times;
        int seen = 0;
        pod.SetTriggerState(true);
        for (int i = 0; i < n; ++i) {
            if (templates.spawned("round") > seen) {
                EXPECT_EQ(templates.spawned("round") - seen, 2);
                times.push_back(engine::Time::time());
                seen = templates.spawned("round");
            }
            frames(1);
        }
        return times;
    }

    GameObject* gunship = nullptr;
    engine::Rigidbody* gunshipBody = nullptr;
    GameObject* podObject = nullptr;
    std::vector<engine::Ref<engine::Transform>> muzzles;
};

TEST_F(PodTest, HoldingTheTriggerFiresTwoRoundsAtMostEveryShotInterval) {
    auto* pod = gunPod();
    frames(30);
    // 2 s of physics steps of 0.02 s: a shot every ninth step (0.18 s), the first at once.
    const std::vector<float> shots = hold(*pod, 120);
    // Twelve shots fit when the first falls at 0 s and the rest every 0.18 s (11 x 0.18 = 1.98 s).
    // Eleven are accepted because frames and physics steps do not line up.
    EXPECT_GE(shots.size(), 11u);
    EXPECT_LE(shots.size(), 12u);
    EXPECT_EQ(pod->bulletCount, 40 - static_cast<int>(shots.size()));
}

TEST_F(PodTest, PressingFiresAtOnceAndPressingAgainAddsNoShot) {
    auto* pod = gunPod();
    frames(30);
    pod->SetTriggerState(true);
    // No frame has run since the press, so the shot must come from SetTriggerState itself.
    EXPECT_EQ(templates.spawned("round"), 2);
    pod->SetTriggerState(true);
    EXPECT_EQ(templates.spawned("round"), 2);
    pod->SetTriggerState(false);
    frames(60);
    EXPECT_EQ(templates.spawned("round"), 2);
}

TEST_F(PodTest, TheFortyFirstShotOnlyPlaysTheEmptySound) {
    auto* gun = gunPod();
    gun->shotInterval = 0;
    frames(1);
    // Each shot takes one from the magazine but spawns two rounds, so 40 shots give 80 rounds and
    // the 41st call finds the magazine empty.
    for (int i = 0; i < 41; ++i) {
        gun->FireBullet();
        frames(1);
    }
    EXPECT_EQ(templates.spawned("round"), 80);
    EXPECT_EQ(playedCount("shot"), 40);
    EXPECT_EQ(playedCount("empty"), 1);
    EXPECT_EQ(gun->bulletCount, 0);
}

TEST_F(PodTest, RocketPodRunsDryTheSameWay) {
    auto* rockets = rocketPod();
    rockets->bulletCount = 2;
    rockets->shotInterval = 0;
    frames(1);
    for (int i = 0; i < 3; ++i) {
        rockets->FireBullet();
        frames(1);
    }
    EXPECT_EQ(templates.spawned("round"), 4);
    EXPECT_EQ(playedCount("empty"), 1);
}

TEST_F(PodTest, UnlimitedAmmoNeverCountsDown) {
    auto* gun = gunPod();
    gun->unlimitedAmmo = true;
    // Starting from zero shows that the count is neither tested nor lowered, as it would otherwise
    // block the shot or go negative.
    gun->bulletCount = 0;
    frames(30);
    hold(*gun, 60);
    EXPECT_EQ(gun->bulletCount, 0);
    EXPECT_EQ(playedCount("empty"), 0);
    EXPECT_GT(templates.spawned("round"), 2);
}

TEST_F(PodTest, ReloadRefillsWhileFiringAndPlaysItsSound) {
    auto* gun = gunPod();
    gun->bulletCount = 1;
    frames(30);
    hold(*gun, 30);
    EXPECT_EQ(gun->bulletCount, 0);
    const int before = templates.spawned("round");
    // The trigger is still held from hold(), so the refill alone must bring the firing back,
    // without a new press.
    gun->Reload();
    EXPECT_EQ(gun->bulletCount, 40);
    EXPECT_EQ(playedCount("reload"), 1);
    frames(30);
    EXPECT_GT(templates.spawned("round"), before);
}

TEST_F(PodTest, GunRoundsBelongToTheGunshipAndInheritItsVelocityPlusThePush) {
    gunshipBody->setVelocity({0, 0, 20});
    auto* gun = gunPod();
    gun->forceShoot = 100;
    frames(30);
    gun->SetTriggerState(true);
    // The rounds are read before a frame runs: they still sit on the muzzles and carry just the
    // ship's velocity, as the push shows only after physics steps.
    auto rounds = templates.alive("round");
    ASSERT_EQ(rounds.size(), 2u);
    for (GameObject* r : rounds) {
        EXPECT_EQ(r->GetComponent<game::Damage>()->Owner.get(), gunship);
        EXPECT_EQ(r->GetComponent<game::MoverBullet>()->Owner.get(), gunship);
        EXPECT_EQ(r->GetComponent<engine::Rigidbody>()->velocity(), Vec3(0, 0, 20));
        EXPECT_NEAR(r->transform().forward().z, 1, 1e-5f);
    }
    EXPECT_EQ(rounds[0]->transform().position(), muzzles[0]->position());
    EXPECT_EQ(rounds[1]->transform().position(), muzzles[1]->position());
    frames(3);
    EXPECT_GT(rounds[0]->GetComponent<engine::Rigidbody>()->velocity().z, 20.5f);
}

TEST_F(PodTest, RocketsTakeThePodsRotationAndNoOwner) {
    // Only the pod is turned, by a yaw that takes +z to +x, so a forward along x must come from
    // the pod and not from the gunship.
    podObject->transform().setLocalRotation(engine::math::fromEuler({0, 90, 0}));
    auto* rockets = rocketPod();
    frames(30);
    rockets->SetTriggerState(true);
    auto rounds = templates.alive("round");
    ASSERT_EQ(rounds.size(), 2u);
    for (GameObject* r : rounds) {
        EXPECT_FALSE(r->GetComponent<game::Damage>()->Owner);
        EXPECT_NEAR(r->transform().forward().x, 1, 1e-5f);
    }
}

TEST_F(PodTest, MissingTemplateStillSpendsARoundAndPlaysTheShotSound) {
    auto* gun = gunPod();
    gun->bullet = {};
    frames(30);
    gun->SetTriggerState(true);
    // Ammunition and sound do not depend on a round being spawned: the count goes from 40 to 39
    // even with no template.
    EXPECT_EQ(gun->bulletCount, 39);
    EXPECT_EQ(playedCount("shot"), 1);
}

}  // namespace
