// Colliders on two layers the collision matrix keeps apart never meet: no contact, no push, and a
// fast body's sweep passes by them. Projectiles keep apart from each other from the start.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::ContactRecorder;
using testsupport::PhysicsTest;

// One shot at one target. The speed decides how the meeting is found: at 20 units/s the shot moves
// 0.4 per step and overlaps the target at step ends, while at 2400 it moves 48 and only the sweep
// can notice the target.
struct LayerCase {
    const char* name;
    const char* shotLayer;
    const char* targetLayer;
    float speed;         // of the shot, along +z; the target stands still
    bool targetIsABody;  // a resting body, else a static collider
    bool meets;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.name;
}

class LayerCollision : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerCollision, ShotMeetsTargetUnlessTheirLayersKeepApart) {
    const LayerCase& c = GetParam();
    GameObject* target = object("Target", Vec3(0, 0, 10));
    // Layers are set before the first step, so no contact can arise under the default layer.
    target->setLayer(Layers::NameToLayer(c.targetLayer));
    target->AddComponent<SphereCollider>()->radius = 1;
    if (c.targetIsABody)
        target->AddComponent<Rigidbody>()->useGravity = false;
    Rigidbody* shot = ball("Shot", Vec3(0), 0.25f);
    shot->gameObject().setLayer(Layers::NameToLayer(c.shotLayer));
    shot->useGravity = false;
    shot->setVelocity(Vec3(0, 0, c.speed));
    auto* log = shot->gameObject().AddComponent<ContactRecorder>();
    // At speed 20 this is 20 / 0.4 + 1 = 51 steps, or 20.4 units. At 2400 the quotient 20 / 48 is
    // cut to 0, and the added 1 leaves a single step of 48 units.
    steps(static_cast<int>(20 / (c.speed * 0.02f)) + 1);  // 20 units of flight
    if (c.meets) {
        ASSERT_EQ(log->contacts.size(), 1u);
        EXPECT_EQ(log->contacts[0].gameObject.get(), target);
        EXPECT_LT(shot->velocity().z, c.speed * 0.9f);  // pushed back or stopped
    } else {
        EXPECT_TRUE(log->contacts.empty());
        EXPECT_NEAR(shot->velocity().z, c.speed, 1e-3f);
        // The target's far side is at z = 11, so the shot has gone right through. The target must
        // not have been nudged either.
        EXPECT_GT(shot->transform().position().z, 20);
        EXPECT_NEAR(target->transform().position().z, 10, 1e-6f);
    }
}

// Covers slow and swept shots against both bodies and static colliders. The last case swaps the
// layers, since the order must not matter. Names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerCollision,
    ::testing::Values(
        LayerCase{"SlowProjectilePassesProjectileBody", "Projectile", "Projectile", 20, true,
                  false},
        LayerCase{"SweptProjectilePassesProjectileBody", "Projectile", "Projectile", 2400, true,
                  false},
        LayerCase{"SweptProjectilePassesStaticProjectile", "Projectile", "Projectile", 2400, false,
                  false},
        LayerCase{"SlowProjectileMeetsEnemy", "Projectile", "Enemy", 20, true, true},
        LayerCase{"SweptProjectileMeetsEnemy", "Projectile", "Enemy", 2400, true, true},
        LayerCase{"SweptProjectileMeetsTerrain", "Projectile", "Terrain", 2400, false, true},
        LayerCase{"SlowEnemyMeetsProjectile", "Enemy", "Projectile", 20, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayerMatrix, KeepsProjectilesApartAndEveryOtherPairTogether) {
    const int projectile = Layers::NameToLayer("Projectile");
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
            // Both orders of every pair are visited, so symmetry is checked too. The Projectile
            // layer paired with itself is the only one kept apart.
            EXPECT_EQ(Physics::GetIgnoreLayerCollision(a, b), a == projectile && b == projectile)
                << a << " " << b;
        }
    }
}

TEST_F(PhysicsTest, IgnoredLayersStopMeetingBothWaysAndMeetAgainWhenResumed) {
    const int enemy = Layers::NameToLayer("Enemy"), terrain = Layers::NameToLayer("Terrain");
    Physics::IgnoreLayerCollision(terrain, enemy);
    // Set as (terrain, enemy) and read as (enemy, terrain): one call covers both directions, and
    // so does the one that resumes.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(enemy, terrain));
    box("Ground", Vec3(0, -1, 0), Vec3(20, 2, 20))->gameObject().setLayer(terrain);
    Rigidbody* falling = ball("Falling", Vec3(0, 2, 0));
    falling->gameObject().setLayer(enemy);
    steps(50);
    // The ground reaches from y = -2 to 0, so the ball's centre has passed below its underside.
    EXPECT_LT(falling->transform().position().y, -2);
    Physics::IgnoreLayerCollision(enemy, terrain, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(terrain, enemy));
    // Dropped away from the first ball's column, on the same layers, so only the changed matrix
    // can explain why this one lands.
    Rigidbody* resting = ball("Resting", Vec3(5, 2, 5));
    resting->gameObject().setLayer(enemy);
    steps(50);
    EXPECT_NEAR(resting->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, RaysStillFindProjectiles) {
    Rigidbody* shot = ball("Shot", Vec3(0, 0, 10));
    shot->gameObject().setLayer(Layers::NameToLayer("Projectile"));
    shot->useGravity = false;
    steps(1);
    RaycastHit hit;
    // The matrix governs collider pairs, not queries: a ray still meets a layer that ignores
    // itself. The ball's near side is at z = 9.5, well within the range of 100.
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100));
    EXPECT_EQ(hit.gameObject, &shot->gameObject());
}

}  // namespace
}  // namespace engine
