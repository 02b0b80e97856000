/*
 * Runs a body without a collider beside a ball given the same start and the same pushes, and
 * expects both to move, sleep and wake alike. Where no twin is used, the expected values are
 * worked out directly, for kinematic moves, a collider added late and bodies destroyed in play.
 * The pairs can share one place because the shapeless body gives the ball nothing to collide with.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::PhysicsTest;

// Bodies without a collider (debris) touch nothing; they move, fall, sleep and go away as a
// body with a shape that meets nothing.
class ShapelessBodiesTest : public PhysicsTest {
  protected:
    Rigidbody* piece(const std::string& name, const Vec3& position) {
        return object(name, position)->AddComponent<Rigidbody>();
    }

    void expectSameMotion(const Rigidbody& a, const Rigidbody& b) {
        EXPECT_NEAR(math::distance(a.position(), b.position()), 0, 1e-4f);
        EXPECT_NEAR(math::distance(a.velocity(), b.velocity()), 0, 1e-4f);
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1 for equal rotations, and its absolute value is compared.
        EXPECT_NEAR(std::abs(glm::dot(a.rotation(), b.rotation())), 1, 1e-5f);
        EXPECT_EQ(a.IsSleeping(), b.IsSleeping());
    }
};

TEST_F(ShapelessBodiesTest, FallsPushedAndDraggedAsABodyWithAShape) {
    // The two share a place: the piece meets nothing, so the ball meets nothing either.
    Rigidbody* shaped = ball("Ball", Vec3(0, 100, 0));
    Rigidbody* shapeless = piece("Piece", Vec3(0, 100, 0));
    for (Rigidbody* body : {shaped, shapeless}) {
        body->drag = 0.5f;
        body->AddForce(Vec3(4, 9, -3));
        body->setAngularVelocity(Vec3(0, 2, 0));
    }
    steps(75);
    // These two checks make sure that the piece really fell and was pushed. Two bodies that both
    // stayed still would pass the comparison as well.
    EXPECT_LT(shapeless->position().y, 95);
    EXPECT_GT(shapeless->position().x, 0);
    expectSameMotion(*shaped, *shapeless);
}

TEST_F(ShapelessBodiesTest, SleepsAtRestAndWakesWhenPushed) {
    Rigidbody* shaped = ball("Ball", Vec3(0));
    Rigidbody* shapeless = piece("Piece", Vec3(0));
    for (Rigidbody* body : {shaped, shapeless})
        body->useGravity = false;
    steps(150);  // three seconds at rest
    EXPECT_TRUE(shapeless->IsSleeping());
    expectSameMotion(*shaped, *shapeless);
    for (Rigidbody* body : {shaped, shapeless})
        body->AddForce(Vec3(0, 0, 2), ForceMode::VelocityChange);
    steps(10);
    EXPECT_FALSE(shapeless->IsSleeping());
    // The first step after the push must already move the piece: ten steps at speed 2 give 0.4,
    // and a step lost to waking would leave 0.36.
    EXPECT_NEAR(shapeless->position().z, 2 * 0.02f * 10, 1e-4f);
    expectSameMotion(*shaped, *shapeless);
}

TEST_F(ShapelessBodiesTest, AGravityChangedInPlayActsOnItAsOnABodyWithAShape) {
    Rigidbody* shaped = ball("Ball", Vec3(0, 100, 0));
    Rigidbody* shapeless = piece("Piece", Vec3(0, 100, 0));
    steps(10);
    const Vec3 before = Physics::gravity;
    Physics::gravity = Vec3(2, -20, 0);
    steps(20);
    // Gravity is shared by the whole process, so it is put back before the checks, or later tests
    // would fall with the changed value.
    Physics::gravity = before;
    // Twenty steps at 2 along x give about 0.8. The piece would have no x speed at all if it kept
    // the gravity it started with.
    EXPECT_GT(shapeless->velocity().x, 0.5f);
    expectSameMotion(*shaped, *shapeless);
}

TEST_F(ShapelessBodiesTest, KinematicPieceTakesTheVelocityOfItsMoves) {
    Rigidbody* shapeless = piece("Piece", Vec3(0, 10, 0));
    shapeless->isKinematic = true;
    steps(5);
    EXPECT_EQ(shapeless->position(), Vec3(0, 10, 0));
    shapeless->transform().setPosition(Vec3(1, 10, 0));
    steps(1);
    // One unit moved within one step of 0.02 s is a velocity of 50, although nobody set it.
    EXPECT_NEAR(shapeless->velocity().x, 1 / 0.02f, 1e-2f);
}

TEST_F(ShapelessBodiesTest, AColliderAddedLaterMakesThePieceLandOnTheGround) {
    box("Ground", Vec3(0, -0.5f, 0), Vec3(100, 1, 100));
    Rigidbody* shapeless = piece("Piece", Vec3(0, 5, 0));
    steps(10);
    shapeless->gameObject().AddComponent<SphereCollider>()->radius = 0.5f;
    steps(150);
    // The ground's top is at -0.5 + 0.5 = 0, so a ball of radius 0.5 rests with its centre at 0.5.
    // The fall takes about a second, and the 150 steps leave two more to settle.
    EXPECT_NEAR(shapeless->position().y, 0.5f, 0.05f);
}

TEST_F(ShapelessBodiesTest, DestroyedPiecesLeaveTheWorldAndTheOthersFlyOn) {
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < 6; ++i)
        pieces.push_back(piece("Piece", Vec3(static_cast<float>(i), 50, 0)));
    // The local variable hides the fixture's method of the same name, even in its own initializer,
    // so the call needs this->.
    Rigidbody* ball = this->ball("Ball", Vec3(0, 50, 10));
    steps(5);
    Destroy(&pieces[1]->gameObject());
    Destroy(&pieces[4]->gameObject());
    steps(20);
    auto* world = engine.system<PhysicsWorld>();
    // Six pieces and the ball, less the two destroyed.
    EXPECT_EQ(world->bodyCount(), 5);
    // Skips 1 and 4, whose pointers must not be used after Destroy. They were taken from the
    // middle, so a survivor that received another one's state would show up with the wrong x.
    for (int i : {0, 2, 3, 5}) {
        EXPECT_NEAR(pieces[static_cast<std::size_t>(i)]->position().y, ball->position().y, 1e-4f);
        EXPECT_EQ(pieces[static_cast<std::size_t>(i)]->position().x, static_cast<float>(i));
    }
}

}  // namespace
}  // namespace engine
