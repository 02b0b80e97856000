// Projectile movers: bullet speed growth and drive, rocket jitter and self-detonation, homing with
// its lock test, and the seeking search with its warm-up, range, cone and tie rule.
#include <gtest/gtest.h>

#include <cmath>

#include "game/weapons/Damage.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/MoverGuideMissile.h"
#include "game/weapons/MoverMYMissile.h"
#include "game/weapons/MoverMissile.h"
#include "tests/support/CaseName.h"
#include "tests/support/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class MoverTest : public testsupport::WeaponsTest {
  protected:
    /// A projectile object with a body, looking along +z from at.
    GameObject* shot(const Vec3& at = {0, 50, 0}) {
        GameObject* o = object("shot", at);
        o->AddComponent<engine::SphereCollider>()->isTrigger = true;
        body(*o);
        return o;
    }
    /// A still missile (no speed, no jitter, no turning) so a test controls the geometry.
    template <class M>
    M* stillMissile(const Vec3& at = {0, 50, 0}) {
        auto* m = shot(at)->AddComponent<M>();
        m->Speed = m->SpeedMax = 0;
        m->Noise = Vec3(0);
        m->Damping = 0;
        // Far longer than any of these tests runs, so expiry never interferes with a check on the
        // target.
        m->LifeTime = 100;
        return m;
    }
    GameObject* enemy(const Vec3& at, const std::string& tag = "Enemy") {
        return object("enemy", at, tag);
    }
};

// SpeedMult 3 adds 3 x 3 = 9 per step while Speed is below SpeedMax: 70, 79, 88. At 79 the limit
// of 80 is not yet reached, so one more step is added and the speed ends above it.
TEST_F(MoverTest, BulletSpeedGrowsBySquareOfSpeedMultPerStepUntilItPassesSpeedMax) {
    auto* bullet = shot()->AddComponent<game::MoverBullet>();
    bullet->Lifetime = 10;
    bullet->Speed = 70;
    bullet->SpeedMax = 80;
    bullet->SpeedMult = 3;
    std::vector<float> speeds;
    for (int step = 0; step < 4; ++step) {
        // A frame as long as the fixed step holds one physics step, which a frame of 1/60 s does
        // not.
        engine.frame(engine.clock().fixedDeltaTime);
        speeds.push_back(bullet->Speed);
    }
    EXPECT_EQ(speeds, (std::vector<float>{79, 88, 88, 88}));
}

// Both movers start at 80 with a limit that allows no growth, so a test or template that wants
// acceleration must raise SpeedMax.
TEST_F(MoverTest, DefaultSpeedsNeverGrow) {
    auto* bullet = shot()->AddComponent<game::MoverBullet>();
    bullet->Lifetime = 10;
    auto* missile = shot({10, 50, 0})->AddComponent<game::MoverMYMissile>();
    frames(10);
    EXPECT_EQ(bullet->Speed, 80.0f);
    EXPECT_EQ(missile->Speed, 80.0f);
}

// Lifetime is left at its default of zero here, which is why the other bullet tests set one.
TEST_F(MoverTest, BulletWithLifetimeZeroIsGoneAfterItsFirstFrame) {
    engine::Ref<GameObject> bullet(shot());
    bullet->AddComponent<game::MoverBullet>();
    frames(1);
    EXPECT_FALSE(bullet);
}

// The lifetime runs without a body too: one second is 60 frames, so the bullet still exists at 30
// and is gone at 61.
TEST_F(MoverTest, BulletWithoutBodyNeverMovesAndOnlyExpires) {
    engine::Ref<GameObject> bullet(object("shot", {1, 2, 3}));
    bullet->AddComponent<game::MoverBullet>()->Lifetime = 1;
    frames(30);
    EXPECT_EQ(bullet->transform().position(), Vec3(1, 2, 3));
    frames(31);
    EXPECT_FALSE(bullet);
}

// The yaw of 90 degrees turns the nose from +z to +x. The driven velocity is Speed times the step
// length, 80 x 0.02 = 1.6, and not 80, so a template's speed is not in units per second.
TEST_F(MoverTest, DrivenBulletFliesAlongItsNoseAtSpeedTimesStep) {
    GameObject* o = shot();
    o->transform().setRotation(engine::math::fromEuler({0, 90, 0}));
    auto* bullet = o->AddComponent<game::MoverBullet>();
    bullet->Lifetime = 10;
    bullet->RigidbodyProjectile = true;
    engine.frame(engine.clock().fixedDeltaTime);
    const Vec3 v = o->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 80 * 0.02f, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
}

// Without RigidbodyProjectile the mover leaves the velocity alone, still 30 after two frames, and
// turns the object to match it.
TEST_F(MoverTest, FreeBulletTurnsItsNoseAlongItsVelocity) {
    GameObject* o = shot();
    o->GetComponent<engine::Rigidbody>()->setVelocity({30, 0, 0});
    o->AddComponent<game::MoverBullet>()->Lifetime = 10;
    frames(2);
    const Vec3 nose = o->transform().forward();
    EXPECT_NEAR(nose.x, 1, 1e-4f);
    EXPECT_NEAR(o->GetComponent<engine::Rigidbody>()->velocity().x, 30, 1e-3f);
}

// Speed 500 times the 0.02 s step gives 10 along the nose. Whatever is left over is jitter and
// must stay within Noise on each axis.
TEST_F(MoverTest, RocketVelocityIsNoseTimesSpeedTimesStepPlusJitterWithinNoise) {
    GameObject* o = shot();
    auto* rocket = o->AddComponent<game::MoverMissile>();
    rocket->Speed = 500;
    rocket->Noise = {1, 2, 3};
    auto* b = o->GetComponent<engine::Rigidbody>();
    for (int step = 0; step < 20; ++step) {
        // Set again before each step, so the zero checked below proves that the mover stops the
        // spin every time and not just once.
        b->setAngularVelocity({1, 1, 1});
        engine.frame(engine.clock().fixedDeltaTime);
        // The step set velocity = (0, 0, 10) + jitter; the body kept it through the step.
        const Vec3 jitter = b->velocity() - Vec3(0, 0, 10);
        EXPECT_LE(std::fabs(jitter.x), 1.0f + 1e-3f);
        EXPECT_LE(std::fabs(jitter.y), 2.0f + 1e-3f);
        EXPECT_LE(std::fabs(jitter.z), 3.0f + 1e-3f);
        EXPECT_EQ(b->angularVelocity(), Vec3(0));
    }
    EXPECT_EQ(rocket->Speed, 500.0f);
}

struct BurstCase {
    const char* label;
    float lifeTime;
    // The test expects no burst after this many frames and exactly one in the next.
    int framesBeforeBurst;  // frame updates that pass before the burst
};

class MoverBurstTest : public MoverTest, public ::testing::WithParamInterface<BurstCase> {};

// The burst comes at LifeTime - 0.5 s. For 1 s that is 0.5 s or frame 30, so 29 frames pass
// quietly. For 0.5 s and 0.2 s the difference is zero or negative, and the burst comes in the
// first frame.
TEST_P(MoverBurstTest, MissileBurstsHalfASecondBeforeItsRemoval) {
    templates.add("Boom", [](GameObject&) {});
    engine::Ref<GameObject> o(shot());
    o->AddComponent<game::MoverMissile>()->LifeTime = GetParam().lifeTime;
    o->AddComponent<game::Damage>()->Effect = {"Boom"};
    frames(GetParam().framesBeforeBurst);
    EXPECT_EQ(templates.spawned("Boom"), 0);
    frames(1);
    EXPECT_EQ(templates.spawned("Boom"), 1);
    // Burst and removal fall in the same frame, so the missile does not live out its full
    // LifeTime.
    EXPECT_FALSE(o);
}

INSTANTIATE_TEST_SUITE_P(LifeTimes, MoverBurstTest,
                         ::testing::Values(BurstCase{"HalfASecond", 0.5f, 0},
                                           BurstCase{"ShorterThanHalfASecond", 0.2f, 0},
                                           BurstCase{"OneSecond", 1.0f, 29}),
                         testsupport::CaseLabel());

// Without a Damage component there is no early burst, so the same 0.5 s now lasts its full 30
// frames: present after 29, gone after 31.
TEST_F(MoverTest, MissileWithoutDamageSimplyVanishesAfterItsLifeTime) {
    engine::Ref<GameObject> o(shot());
    o->AddComponent<game::MoverMissile>()->LifeTime = 0.5f;
    frames(29);
    EXPECT_TRUE(o);
    frames(2);
    EXPECT_FALSE(o);
}

TEST_F(MoverTest, GuidedMissileWithoutTargetOrSeekerNeverTurns) {
    GameObject* o = shot();
    auto* missile = o->AddComponent<game::MoverMYMissile>();
    missile->Noise = Vec3(0);
    // Straight ahead and close by, so a missile that did search would take it.
    enemy({0, 50, 20});
    frames(120);
    EXPECT_EQ(missile->Target.get(), nullptr);
    EXPECT_NEAR(o->transform().forward().z, 1, 1e-5f);
}

// The target at (10, -2, 0) gives the aim point (10, 0, 0), level with the missile. Aiming at the
// target itself would leave the nose about 0.2 too low in y.
TEST_F(MoverTest, PlayerMissileSteersAtTwoUnitsAboveItsTarget) {
    GameObject* o = shot({0, 0, 0});
    auto* missile = o->AddComponent<game::MoverMYMissile>();
    missile->Speed = missile->SpeedMax = 0;
    missile->Noise = Vec3(0);
    missile->Damping = 1000;  // the full turn within one frame
    missile->Target = enemy({10, -2, 0});
    frames(1);
    EXPECT_NEAR(o->transform().forward().x, 1, 1e-4f);
    EXPECT_NEAR(o->transform().forward().y, 0, 1e-4f);
    EXPECT_NE(missile->Target.get(), nullptr);
}

TEST_F(MoverTest, EnemyMissileTakesThePlayerByNameAndSteersAboveAndAheadOfIt) {
    GameObject* player = object("Player", {10, -2, -3});  // aim point (10, 0, 0)
    // Carries the tag "Player" and stands ahead and nearer, so a search by tag would pick it
    // instead of the object with that name.
    object("Decoy", {0, 0, 5}, "Player");
    GameObject* o = shot({0, 0, 0});
    auto* missile = o->AddComponent<game::MoverGuideMissile>();
    missile->Speed = missile->SpeedMax = 0;
    missile->Noise = Vec3(0);
    missile->Damping = 1000;
    frames(1);
    EXPECT_EQ(missile->Target.get(), player);
    EXPECT_NEAR(o->transform().forward().x, 1, 1e-4f);
}

// The target is 10 ahead and 17.32 up, which is 60 degrees off the nose, a cosine of about 0.5.
// The lock holds when the cosine equals the limit and fails as soon as the limit is one float step
// higher.
TEST_F(MoverTest, LockTestPassesOnTheConeEdgeAndFailsJustOutside) {
    for (bool justOutside : {false, true}) {
        auto* missile = stillMissile<game::MoverMYMissile>();
        GameObject* target = enemy({0, 50 + 17.3205f, 10});
        missile->Target = target;
        // Worked out from the live transforms, so that the limit matches the mover's own result to
        // the last bit; a typed 0.5 could differ by rounding.
        const Vec3 toTarget = engine::math::normalized(target->transform().position() -
                                                       missile->transform().position());
        const float edge = glm::dot(toTarget, missile->transform().forward());
        missile->TargetLockDirection = justOutside ? std::nextafter(edge, 2.0f) : edge;
        frames(1);
        EXPECT_EQ(missile->Target.get() == nullptr, justOutside);
        // Both objects go before the next round, which places a new missile and target at the same
        // spots.
        engine::Destroy(&missile->gameObject());
        engine::Destroy(target);
        frames(1);
    }
}

// Straight behind, the cosine is -1 and the lock fails on the first update. The player stays in
// the world for 60 more frames, so the empty target shows that this mover does not take it again.
TEST_F(MoverTest, EnemyMissileLosingItsLockStopsSpinningAndNeverSeeksAgain) {
    object("Player", {0, 50, -20});  // behind the missile
    auto* missile = stillMissile<game::MoverGuideMissile>();
    auto* b = missile->gameObject().GetComponent<engine::Rigidbody>();
    // Some spin to begin with, so that the zero below comes from losing the lock.
    b->setAngularVelocity({0, 2, 0});
    frames(1);
    EXPECT_EQ(missile->Target.get(), nullptr);
    EXPECT_EQ(b->angularVelocity(), Vec3(0));
    frames(60);
    EXPECT_EQ(missile->Target.get(), nullptr);
}

// The enemy is in range and dead ahead from the start, so only the warm-up can delay the lock.
// With DurationLock 3 the first four updates find nothing and the fifth takes it.
TEST_F(MoverTest, SeekingStartsOnTheUpdateAfterTheWarmUp) {
    auto* missile = stillMissile<game::MoverMYMissile>();
    missile->Seeker = true;
    missile->DurationLock = 3;
    GameObject* target = enemy({0, 50, 30});
    frames(4);
    EXPECT_EQ(missile->Target.get(), nullptr);
    frames(1);  // update DurationLock + 2
    EXPECT_EQ(missile->Target.get(), target);
}

struct SeekCase {
    const char* what;
    Vec3 offset;  // from the missile, which looks along +z
    bool taken;
};

class MoverSeekTest : public MoverTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(MoverSeekTest, SeekerTakesOnlyCandidatesInRangeAndCone) {
    auto* missile = stillMissile<game::MoverMYMissile>();
    missile->Seeker = true;
    missile->DurationLock = 0;
    GameObject* candidate = enemy(Vec3(0, 50, 0) + GetParam().offset);
    // With DurationLock 0 the search first runs on update 0 + 2, so two frames are the least that
    // can show a result.
    frames(2);
    EXPECT_EQ(missile->Target.get() == candidate, GetParam().taken) << GetParam().what;
}

// The range limit of 70 is itself out of range. The point (40, 0, 40) is at 45 degrees, a cosine
// of 0.71, and 57 away. The point (40, 0, 20) is nearer at 45, but its cosine of 0.45 fails, so
// the cone alone rejects it.
INSTANTIATE_TEST_SUITE_P(Candidates, MoverSeekTest,
                         ::testing::Values(SeekCase{"ahead in range", {0, 0, 69.9f}, true},
                                           SeekCase{"exactly at DistanceLock", {0, 0, 70}, false},
                                           SeekCase{"inside the cone", {40, 0, 40}, true},
                                           SeekCase{"outside the cone", {40, 0, 20}, false},
                                           SeekCase{"behind", {0, 0, -10}, false}),
                         [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST_F(MoverTest, SeekerAcceptsACandidateExactlyOnTheConeEdge) {
    auto* missile = stillMissile<game::MoverMYMissile>();
    missile->Seeker = true;
    missile->DurationLock = 0;
    GameObject* candidate = enemy({30, 50, 20});
    const Vec3 toCandidate = engine::math::normalized(candidate->transform().position() -
                                                      missile->transform().position());
    // As in the lock test, the limit is the candidate's own cosine, here about 0.55, and equality
    // counts as inside.
    missile->TargetLockDirection = glm::dot(toCandidate, missile->transform().forward());
    frames(2);
    EXPECT_EQ(missile->Target.get(), candidate);
}

// A later candidate must be strictly nearer to replace the one already held. Tags are searched in
// list order, so the boat wins the tie at 31.6 units although the enemy was created first. The
// second boat at 60 units must not win just by coming later.
TEST_F(MoverTest, SeekerTieKeepsTheCandidateFoundFirst) {
    auto* missile = stillMissile<game::MoverMYMissile>();
    missile->Seeker = true;
    missile->DurationLock = 0;
    missile->TargetTag = {"Boat", "Enemy"};
    enemy({10, 50, 30}, "Enemy");
    GameObject* boat = enemy({-10, 50, 30}, "Boat");  // same distance, earlier tag
    enemy({0, 50, 60}, "Boat");
    frames(2);
    EXPECT_EQ(missile->Target.get(), boat);

    // Placed 100 units aside, so the enemy from the first half is about 95 away and out of range.
    auto* second = stillMissile<game::MoverMYMissile>({100, 50, 0});
    second->Seeker = true;
    second->DurationLock = 0;
    GameObject* first = enemy({110, 50, 30});
    enemy({90, 50, 30});  // same distance, later in the tag list
    frames(2);
    EXPECT_EQ(second->Target.get(), first);
}

// A target the seeker found itself costs one extra frame when it dies: one update notices the loss
// and clears the lock, and the next one searches. Compare the following test, where the launcher
// set the target.
TEST_F(MoverTest, DestroyedSelfFoundTargetIsReplacedOneFrameLater) {
    auto* missile = stillMissile<game::MoverMYMissile>();
    missile->Seeker = true;
    missile->DurationLock = 0;
    GameObject* nearer = enemy({0, 50, 20});
    GameObject* farther = enemy({0, 50, 40});
    frames(2);
    ASSERT_EQ(missile->Target.get(), nearer);
    engine::Destroy(nearer);
    frames(1);  // destroyed at the end of this frame
    frames(1);  // target gone: no search yet, the lock flag drops
    EXPECT_EQ(missile->Target.get(), nullptr);
    frames(1);
    EXPECT_EQ(missile->Target.get(), farther);
}

TEST_F(MoverTest, DestroyedLauncherGivenTargetIsReplacedInTheSameFrame) {
    auto* missile = stillMissile<game::MoverMYMissile>();
    missile->Seeker = true;
    missile->DurationLock = 0;
    // This tag is not among the searched ones, so the missile can hold this object only because it
    // was given.
    GameObject* given = enemy({0, 50, 20}, "Locked");
    GameObject* other = enemy({0, 50, 40});
    missile->Target = given;
    frames(2);
    ASSERT_EQ(missile->Target.get(), given);
    engine::Destroy(given);
    frames(1);
    frames(1);
    // No lock flag of the seeker's own has to drop first, so the update that finds the target gone
    // also searches.
    EXPECT_EQ(missile->Target.get(), other);
}

// Here SpeedMult is plain acceleration: 5 x 0.02 = 0.1 per step, so 10 becomes 10.1. A full second
// would add 5, but SpeedMax holds it near 11; the margin of 0.1 allows one step past the limit.
TEST_F(MoverTest, GuidedMissilesAccelerateBySpeedMultPerSecond) {
    auto* missile = shot()->AddComponent<game::MoverMYMissile>();
    missile->Speed = 10;
    missile->SpeedMax = 11;
    missile->SpeedMult = 5;
    missile->Noise = Vec3(0);
    engine.frame(engine.clock().fixedDeltaTime);
    EXPECT_NEAR(missile->Speed, 10.1f, 1e-4f);
    frames(60);
    EXPECT_NEAR(missile->Speed, 11.0f, 0.1f);
}

// Each mover has its own tag list, already holding "Enemy" before any frame, so adding a tag to
// one must not show up in the other.
TEST_F(MoverTest, TemplateWithoutTagsSearchesOnlyEnemy) {
    auto* a = shot()->AddComponent<game::MoverMYMissile>();
    auto* b = shot()->AddComponent<game::MoverGuideMissile>();
    a->TargetTag.push_back("Boat");
    EXPECT_EQ(b->TargetTag, std::vector<std::string>{"Enemy"});
}

}  // namespace
