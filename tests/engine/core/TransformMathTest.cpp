/*
 * Checks the rotation helpers in math and the way Transform uses them. The first tests pin down
 * the conventions: forward is +Z, right is +X, up is +Y, and angles are in degrees. The
 * TransformTest cases build small hierarchies in the engine's world and compare poses worked out
 * by hand, then look objects up by path and by tag. Results are compared within a tolerance, since
 * rotations pass through floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, PositiveYawTurnsForwardTowardsRight) {
    expectNear(math::fromEuler({0, 90, 0}) * math::kForward, {1, 0, 0});
    // A yaw of 30 degrees gives x = sin 30 = 0.5 and z = cos 30 = 0.866.
    expectNear(math::fromEuler({0, 30, 0}) * math::kForward, {0.5f, 0, 0.8660254f});
}

TEST(MathTest, EulerOrderIsRollThenPitchThenYaw) {
    Vec3 e{20, 40, 30};
    // Quaternion products apply from right to left, so the roll of 30 acts first, then the pitch
    // of 20, then the yaw of 40. Another order would give a different rotation for the same
    // angles.
    Quat expected = math::angleAxis(40, math::kUp) * math::angleAxis(20, math::kRight) *
                    math::angleAxis(30, math::kForward);
    EXPECT_NEAR(math::angle(math::fromEuler(e), expected), 0.0f, 1e-3f);
}

TEST(MathTest, EulerReadingsRoundTripIntoZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {350, 181, 359}, {0, 0, 0}, {89, 45, 0}};
    for (const Vec3& e : cases) {
        Vec3 read = math::toEuler(math::fromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
        }
        // The angles read back may differ from those put in, for instance 350 for -10, so the
        // rotations are compared instead of the numbers.
        EXPECT_NEAR(math::angle(math::fromEuler(read), math::fromEuler(e)), 0.0f, 0.05f)
            << e.x << " " << e.y;
    }
}

TEST(MathTest, LookRotationPointsForwardWithUpNearUp) {
    Quat q = math::lookRotation({1, 1, 0});
    // The direction given has length 1.41, while a rotated forward has length 1, hence the
    // normalize.
    expectNear(q * math::kForward, glm::normalize(Vec3(1, 1, 0)));
    EXPECT_NEAR(glm::dot(q * math::kRight, math::kUp), 0.0f, 1e-5f);  // no roll
    // Looking straight up leaves no sideways direction to derive from the up axis, since both are
    // parallel. The forward direction must come out right even so; the roll is left open here.
    Quat straightUp = math::lookRotation({0, 1, 0});
    expectNear(straightUp * math::kForward, {0, 1, 0});
}

TEST(MathTest, InterpolationFactorsAreClamped) {
    EXPECT_FLOAT_EQ(math::lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(math::lerp(0.0f, 10.0f, -1.0f), 0.0f);
    Quat a = math::fromEuler({0, 0, 0}), b = math::fromEuler({0, 90, 0});
    // A factor of 5 is held at 1 and ends exactly on b instead of turning past it.
    EXPECT_NEAR(math::angle(math::nlerp(a, b, 5.0f), b), 0.0f, 1e-3f);
    EXPECT_NEAR(math::angle(math::slerp(a, b, 0.5f), math::fromEuler({0, 45, 0})), 0.0f, 1e-3f);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, ChildFollowsParentPoseAndKeepsWorldPoseWhenReparented) {
    auto* parent = engine.world().create("P");
    auto* child = engine.world().create("C");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    // Passing false keeps the child's local pose, so it moves along with the parent. The default,
    // used further down, keeps the world pose and changes the local one.
    child->transform().SetParent(&parent->transform(), false);
    child->transform().setLocalPosition({0, 0, 5});
    // The parent's yaw of 90 turns the local offset (0, 0, 5) into (5, 0, 0), which added to the
    // parent's position gives x = 15.
    expectNear(child->transform().position(), {15, 0, 0});
    expectNear(child->transform().forward(), {1, 0, 0});
    child->transform().SetParent(nullptr);
    expectNear(child->transform().position(), {15, 0, 0});
    expectNear(child->transform().eulerAngles(), {0, 90, 0}, 1e-2f);
}

TEST_F(TransformTest, TranslateAndRotateInOwnFrameUnlessWorldIsNamed) {
    Transform& t = engine.world().create("T")->transform();
    t.setEulerAngles({0, 90, 0});
    // In its own frame forward is world +X after the yaw of 90, so x grows. The next call names
    // the world and moves along z.
    t.Translate({0, 0, 1});
    expectNear(t.position(), {1, 0, 0});
    t.Translate({0, 0, 1}, Space::World);
    expectNear(t.position(), {1, 0, 1});
    t.Rotate({0, 90, 0});
    // The second yaw of 90 adds to the first, and at 180 forward points to -Z.
    expectNear(t.forward(), {0, 0, -1});
}

TEST_F(TransformTest, LookAtAndFindByPath) {
    auto* root = engine.world().create("Player");
    auto* weapon = engine.world().createInactive("weapon", &root->transform(), true);
    auto* missile = engine.world().createInactive("Missile", &weapon->transform(), false);
    // Awakening weapon brings it into use, but Missile was built with its flag false and stays
    // inactive. Finding through a transform reaches it all the same, whereas the world's plain
    // find skips it.
    engine.world().awaken({weapon});
    EXPECT_EQ(root->transform().Find("weapon/Missile"), &missile->transform());
    EXPECT_EQ(engine.world().find("Player/weapon/Missile"), nullptr);  // inactive
    EXPECT_EQ(engine.world().findIncludingInactive("Player/weapon/Missile"), missile);
    EXPECT_EQ(GameObject::Find("Player/weapon"), weapon);
    root->transform().LookAt({0, 0, -10});
    expectNear(root->transform().forward(), {0, 0, -1});
}

TEST_F(TransformTest, TagLookupKeepsCreationOrderAndSkipsInactive) {
    auto* a = engine.world().create("A");
    auto* b = engine.world().create("B");
    auto* c = engine.world().create("C");
    // Tags are given in the order C, A, B, so a list in tagging order would fail the comparison
    // below.
    c->setTag("Enemy");
    a->setTag("Enemy");
    b->setTag("Enemy");
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{a, c}));
    EXPECT_EQ(engine.world().countWithTag("Enemy"), 2);
    a->setTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), c);
}

}  // namespace
