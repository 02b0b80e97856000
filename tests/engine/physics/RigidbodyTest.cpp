/*
 * Drives single bodies through fixed steps of 0.02 s and compares their motion with values worked
 * out by hand. Between steps the tests push a body, flip its switches or move its transform, then
 * run steps and read back position, velocity and sleep state. Most expectations rest on the order
 * within a step: velocity changes first, and position then moves with the new velocity. Cases that
 * share a test remove their body before the next one starts.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <limits>

#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::PhysicsTest;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, FallsUnderGravityAsIntegratedStepByStep) {
    Rigidbody* body = ball("Ball", Vec3(0, 100, 0));
    steps(50);
    // Semi-implicit steps: v += g dt, then y += v dt.
    float dt = 0.02f, g = 9.81f;
    // After n steps the speed is n g dt, so the drop is g dt² times the sum 1 + 2 + ... + 50 =
    // 1275, about 5.003. The exact formula g t² / 2 would give 4.905, which the tolerance of 0.01
    // tells apart.
    float expected = 100 - g * dt * dt * 50 * 51 / 2;
    EXPECT_NEAR(body->transform().position().y, expected, 0.01f);
    EXPECT_NEAR(body->velocity().y, -g * dt * 50, 0.01f);
    EXPECT_NEAR(body->transform().position().x, 0, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyStaysAndFollowsItsTransform) {
    Rigidbody* body = ball("Truck", Vec3(0, 10, 0));
    body->isKinematic = true;
    steps(50);
    EXPECT_EQ(body->transform().position(), Vec3(0, 10, 0));
    body->transform().setPosition(Vec3(5, 10, 0));
    steps(1);
    // Reads the body's own position, not the transform's, to show that the step carried the move
    // over to the simulation.
    EXPECT_EQ(body->position(), Vec3(5, 10, 0));
}

TEST_F(RigidbodyTest, SwitchesChangedDuringPlayTakeEffect) {
    Rigidbody* body = ball("Truck", Vec3(0, 10, 0));
    body->isKinematic = true;
    steps(10);
    EXPECT_EQ(body->transform().position().y, 10);
    body->isKinematic = false;  // a destroyed truck's parts come loose
    steps(10);
    EXPECT_LT(body->transform().position().y, 9.9f);
    body->useGravity = false;
    // Turning gravity off does not remove the speed already gained, so it is cleared by hand.
    // Otherwise the body would keep drifting down and the height could not hold.
    body->setVelocity(Vec3(0));
    steps(1);
    float y = body->transform().position().y;
    steps(10);
    EXPECT_NEAR(body->transform().position().y, y, 1e-4f);
}

TEST_F(RigidbodyTest, PositionSetByGameCodeMovesADynamicBodyAndKeepsItsVelocity) {
    Rigidbody* body = ball("Player", Vec3(0, 50, 0));
    steps(20);
    Vec3 v = body->velocity();
    body->transform().setPosition(Vec3(3, 20, 0));  // a height clamp
    steps(1);
    EXPECT_NEAR(body->transform().position().x, 3, 1e-4f);
    // The step starts from the new place with the old velocity. After 20 steps v.y is about
    // -3.924, the next step makes it -4.120, and 20 - 4.120 * 0.02 gives about 19.918. The jump
    // itself must add nothing to the velocity.
    EXPECT_NEAR(body->transform().position().y, 20 + (v.y - 9.81f * 0.02f) * 0.02f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, v.y - 9.81f * 0.02f, 1e-3f);
}

TEST_F(RigidbodyTest, WithoutGravityOrDragAPushedBodyKeepsItsSpeed) {
    Rigidbody* body = ball("Ball", Vec3(0));
    body->useGravity = false;
    body->drag = 0;
    body->AddForce(Vec3(0.25f, 0, 0), ForceMode::VelocityChange);
    steps(200);
    EXPECT_NEAR(body->velocity().x, 0.25f, 1e-5f);
    EXPECT_NEAR(body->transform().position().x, 0.25f * 0.02f * 200, 1e-3f);
    // Four seconds at a slow 0.25 units per second must not count as rest, or the body would stop
    // on its way.
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(RigidbodyTest, DragSlowsAPushedBody) {
    Rigidbody* body = ball("Ball", Vec3(0));
    body->useGravity = false;
    body->drag = 1;
    body->setVelocity(Vec3(10, 0, 0));
    steps(50);  // one second
    // A drag of 1 over one second leaves about e^-1 of the speed, near 3.7 of 10. The bounds of 3
    // and 4.5 leave room for how the steps approximate the decay.
    EXPECT_LT(body->velocity().x, 10 * 0.45f);
    EXPECT_GT(body->velocity().x, 10 * 0.3f);
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWoken) {
    Rigidbody* body = ball("Ball", Vec3(0, 10, 0));
    steps(1);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    steps(20);
    float y = body->transform().position().y;
    EXPECT_NEAR(y, 10, 0.01f);
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    steps(20);
    // Twenty steps from rest fall 9.81 * 0.0004 * 210, about 0.82, so 0.5 is passed only if the
    // body really fell after waking.
    EXPECT_LT(body->transform().position().y, y - 0.5f);
}

TEST_F(RigidbodyTest, SleepingBodyMovedByItsTransformStaysAsleep) {
    Rigidbody* body = ball("Jet", Vec3(0, 10, 0));
    steps(1);
    for (int i = 0; i < 10; ++i) {
        body->Sleep();
        body->transform().Translate(Vec3(0, 0, 1), Space::World);
        steps(1);
    }
    EXPECT_NEAR(body->transform().position().z, 10, 1e-4f);
    // The first step, before any Sleep, already drops the body by about 0.004. If the moves woke
    // it, ten more steps would add at least 0.04 and break the tolerance.
    EXPECT_NEAR(body->transform().position().y, 10, 0.01f);
}

TEST_F(RigidbodyTest, PushesBetweenStepsAddUpActOnceAndAreCleared) {
    Rigidbody* body = ball("Ball", Vec3(0));
    body->useGravity = false;
    // Three frames of a third of a step each: no step runs until the third.
    for (int frame = 0; frame < 2; ++frame) {
        body->AddForce(Vec3(10, 0, 0));
        engine.frame(0.02f / 3);
        // The pushes must wait while no step runs, so the velocity is still exactly zero.
        EXPECT_EQ(body->velocity(), Vec3(0)) << "frame " << frame;
    }
    body->AddForce(Vec3(10, 0, 0));
    // The small extra time makes sure that the three thirds reach a full step in spite of float
    // rounding.
    engine.frame(0.02f / 3 + 1e-4f);
    EXPECT_NEAR(body->velocity().x, 30 * 0.02f, 1e-5f);  // F dt / m, all three at once
    steps(5);
    // The speed stays at 0.6 over five more steps, so the pushes were dropped after the step that
    // used them.
    EXPECT_NEAR(body->velocity().x, 30 * 0.02f, 1e-5f);
}

TEST_F(RigidbodyTest, NothingActsAtTimeScaleZero) {
    Rigidbody* body = ball("Ball", Vec3(0, 10, 0));
    engine.clock().timeScale = 0;
    body->AddForce(Vec3(100, 0, 0));
    body->AddForce(Vec3(0, 0, 5), ForceMode::Impulse);
    // With time scale 0 these frames advance no game time, so neither gravity nor the waiting
    // pushes may act, and the comparisons below can be exact.
    steps(30);
    EXPECT_EQ(body->transform().position(), Vec3(0, 10, 0));
    EXPECT_EQ(body->velocity(), Vec3(0));
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAsNamed) {
    struct Case {
        ForceMode mode;
        // Force gives 4 * 0.02 / 2 = 0.04, Acceleration ignores the mass and gives 0.08, Impulse
        // ignores the step length and gives 2, and VelocityChange ignores both and gives 4.
        float expectedSpeed;  // for a push of 4 on a body of mass 2, one step of 0.02 s
    } cases[] = {
        {ForceMode::Force, 4 * 0.02f / 2},
        {ForceMode::Acceleration, 4 * 0.02f},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4},
    };
    for (const Case& c : cases) {
        Rigidbody* body = ball("Ball", Vec3(0));
        body->useGravity = false;
        body->mass = 2;
        steps(1);
        body->AddForce(Vec3(0, 0, 4), c.mode);
        steps(1);
        EXPECT_NEAR(body->velocity().z, c.expectedSpeed, 1e-5f) << static_cast<int>(c.mode);
        // The next case puts its ball at the same place, so this one is destroyed and a step is
        // run first. Otherwise the two could touch and spoil the speeds.
        Destroy(&body->gameObject());
        steps(1);
    }
}

TEST_F(RigidbodyTest, RelativeForcePushesAlongTheBodysOwnAxes) {
    Rigidbody* body = ball("Ball", Vec3(0));
    body->useGravity = false;
    body->transform().setRotation(math::fromEuler(Vec3(0, 90, 0)));  // +z turned to +x
    // No step runs between the turn and the push, so the push has to use the rotation just set.
    body->AddRelativeForce(Vec3(0, 0, 1), ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 0, 1e-5f);
}

TEST_F(RigidbodyTest, ExplosionForceFallsOffLinearlyToTheRadius) {
    struct Case {
        Vec3 bodyAt;
        // Lowers the centre for the direction only. With 5, a body at x = 5 is pushed along (5,
        // 5), but its strength still comes from the true distance: 10 * (1 - 5 / 10) = 5, split as
        // 3.54 on each axis.
        float upwards;
        Vec3 expected;  // velocity change for force 10 (VelocityChange), radius 10, centre 0
    } cases[] = {
        {Vec3(0, 0, 0), 3, Vec3(0, 10, 0)},                     // at the centre: straight up
        {Vec3(5, 0, 0), 0, Vec3(5, 0, 0)},                      // half radius: half strength
        {Vec3(0, 0, 12), 0, Vec3(0)},                           // beyond the radius: nothing
        {Vec3(5, 0, 0), 5, Vec3(5 * 0.7071f, 5 * 0.7071f, 0)},  // lowered centre lifts
    };
    for (const Case& c : cases) {
        Rigidbody* body = ball("Crate", c.bodyAt);
        body->useGravity = false;
        steps(1);
        body->AddExplosionForce(10, Vec3(0), 10, c.upwards, ForceMode::VelocityChange);
        steps(1);
        Vec3 v = body->velocity();
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.bodyAt.x << "," << c.bodyAt.z;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.bodyAt.x << "," << c.bodyAt.z;
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f) << c.bodyAt.x << "," << c.bodyAt.z;
        Destroy(&body->gameObject());
        steps(1);
    }
}

TEST_F(RigidbodyTest, NonFiniteInputIsRefusedNamingTheObjectAndTheWorldGoesOn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers, and the bad
        // value is passed in as an argument.
        void (*apply)(Rigidbody&, float);
    } cases[] = {
        {"velocity", [](Rigidbody& b, float x) { b.setVelocity(Vec3(x, 0, 0)); }},
        {"angular velocity", [](Rigidbody& b, float x) { b.setAngularVelocity(Vec3(0, x, 0)); }},
        {"force", [](Rigidbody& b, float x) { b.AddForce(Vec3(0, 0, x)); }},
        {"torque", [](Rigidbody& b, float x) { b.AddTorque(Vec3(x, 0, 0)); }},
        {"position", [](Rigidbody& b, float x) { b.MovePosition(Vec3(x, 0, 0)); }},
        {"position or rotation",
         [](Rigidbody& b, float x) { b.transform().setPosition(Vec3(0, x, 0)); }},
    };
    Rigidbody* body = ball("Gunship", Vec3(0, 50, 0));
    Rigidbody* other = ball("Other", Vec3(10, 50, 0));
    steps(1);
    for (const Case& c : cases) {
        for (float bad : {nan, inf}) {
            // Cleared for each value, so that a message left by an earlier case cannot satisfy the
            // check below.
            Log::clear();
            Vec3 before = body->transform().position();
            c.apply(*body, bad);
            steps(1);
            EXPECT_TRUE(Log::contains("\"Gunship\": refused a non-finite " + std::string(c.what)))
                << c.what;
            EXPECT_TRUE(math::isFinite(body->transform().position())) << c.what;
            EXPECT_TRUE(math::isFinite(body->velocity())) << c.what;
            // Refusing the input must not freeze the body: it keeps its last finite state and
            // falls on from there, even when the bad value was written to its transform.
            EXPECT_LT(body->transform().position().y, before.y) << c.what;  // still falling
        }
    }
    // A second body, never given bad input, shows that the rest of the world kept stepping.
    EXPECT_LT(other->transform().position().y, 50);
}

}  // namespace
}  // namespace engine
