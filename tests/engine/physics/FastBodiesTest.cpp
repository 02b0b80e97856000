// A fast body stopped by the sweep reports its contact in the step its path meets the target,
// at the point where it met it, whatever way the target moves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::ContactRecorder;
using testsupport::PhysicsTest;

struct MovingTarget {
    const char* name;
    Vec3 velocity;  // of the target, units per second
    bool dynamic;   // flies by its velocity; else a kinematic body moved by its transform
};

void PrintTo(const MovingTarget& c, std::ostream* os) {
    *os << c.name;
}

class FastBodies : public PhysicsTest, public ::testing::WithParamInterface<MovingTarget> {};

// A shot at 2400 units/s (48 per step) from the origin along +z at a 2-unit box that stands
// centred on z 100 at the end of the third step, when the shot's path reaches its face (z 99).
TEST_P(FastBodies, ShotReportsItsHitInTheStepItArrivesAtThePointItMet) {
    const MovingTarget& c = GetParam();
    const Vec3 arrival(0, 0, 100);
    const float step = 0.02f;
    GameObject* target = object("Target", arrival - c.velocity * (3 * step));
    auto* targetBox = target->AddComponent<BoxCollider>();
    targetBox->size = Vec3(2);
    auto* targetBody = target->AddComponent<Rigidbody>();
    targetBody->isKinematic = !c.dynamic;
    targetBody->useGravity = false;
    targetBody->mass = 1000;
    if (c.dynamic)
        targetBody->setVelocity(c.velocity);
    auto* targetLog = target->AddComponent<ContactRecorder>();
    Rigidbody* shot = ball("Shot", Vec3(0), 0.25f);
    shot->useGravity = false;
    shot->mass = 0.2f;
    shot->setVelocity(Vec3(0, 0, 2400));
    auto* shotLog = shot->gameObject().AddComponent<ContactRecorder>();

    for (int i = 1; i <= 8; ++i) {
        if (!c.dynamic)
            target->transform().setPosition(target->transform().position() + c.velocity * step);
        steps(1);
        ASSERT_EQ(shotLog->contacts.size(), i < 3 ? 0u : 1u) << "after step " << i;
        if (i != 3)
            continue;
        const Collision& hit = shotLog->contacts[0];
        EXPECT_EQ(hit.collider.get(), targetBox);
        EXPECT_EQ(hit.gameObject.get(), target);
        EXPECT_NEAR(hit.point.z, 99, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
        EXPECT_NEAR(math::distance(shot->transform().position(), hit.point), 0, 1e-3f);
        ASSERT_EQ(targetLog->contacts.size(), 1u);
        EXPECT_EQ(targetLog->contacts[0].gameObject.get(), &shot->gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FastBodies,
                         ::testing::Values(MovingTarget{"Still", Vec3(0), false},
                                           MovingTarget{"Receding3", Vec3(0, 0, 3), false},
                                           MovingTarget{"Receding20", Vec3(0, 0, 20), false},
                                           MovingTarget{"Receding120", Vec3(0, 0, 120), false},
                                           MovingTarget{"Approaching60", Vec3(0, 0, -60), false},
                                           MovingTarget{"Crossing45", Vec3(45, 0, 0), false},
                                           MovingTarget{"Crossing120", Vec3(-120, 0, 0), false},
                                           MovingTarget{"FlyingAway20", Vec3(0, 0, 20), true},
                                           MovingTarget{"FlyingAcross120", Vec3(120, 0, 0), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Launchers push their shots with a force that acts within the step: the shot is still at rest
// when the step begins and 48 units on when it ends.
using LaunchedShot = PhysicsTest;

TEST_F(LaunchedShot, IsSweptInItsFirstStepWhenAForcePushedIt) {
    BoxCollider* wall = box("Wall", Vec3(0, 0, 30), Vec3(4, 4, 2));
    Rigidbody* shot = ball("Shot", Vec3(0), 0.25f);
    shot->useGravity = false;
    shot->mass = 0.2f;
    shot->AddForce(Vec3(0, 0, 2400 * 0.2f / 0.02f));
    auto* log = shot->gameObject().AddComponent<ContactRecorder>();
    steps(1);
    ASSERT_EQ(log->contacts.size(), 1u);
    EXPECT_EQ(log->contacts[0].collider.get(), wall);
    EXPECT_NEAR(log->contacts[0].point.z, 29, 1e-3f);
}

}  // namespace
}  // namespace engine
