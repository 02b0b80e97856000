// A body passes through objects carrying a tag it declared: the contact is still reported,
// but nothing pushes or stops the body, slow or swept.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::ContactRecorder;
using testsupport::PhysicsTest;

struct PassCase {
    const char* name;
    float speed;          // of the body, along +z
    const char* tag;      // of the struck object
    bool onChildOfABody;  // the collider sits on an untagged child of a kinematic body
    bool passes;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class PassThrough : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassThrough, BodyKeepsItsCourseThroughWhatItPassesThrough) {
    const PassCase& c = GetParam();
    GameObject* wall = object("Wall", Vec3(0, 0, 10));
    wall->setTag(c.tag);
    GameObject* shape = wall;
    if (c.onChildOfABody) {
        wall->AddComponent<Rigidbody>()->isKinematic = true;
        shape = object("Panel");
        shape->transform().SetParent(&wall->transform(), false);
    }
    shape->AddComponent<BoxCollider>()->size = Vec3(4, 4, 2);
    Rigidbody* body = ball("Shot", Vec3(0), 0.25f);
    body->useGravity = false;
    body->AddPassThroughTag("Particle");
    body->AddPassThroughTag("Bullet");
    body->setVelocity(Vec3(0, 0, c.speed));
    auto* log = body->gameObject().AddComponent<ContactRecorder>();
    const int count = static_cast<int>(20 / (c.speed * 0.02f)) + 1;  // 20 units of flight
    steps(count);
    if (c.passes) {
        EXPECT_NEAR(body->velocity().z, c.speed, 1e-3f);
        EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
        EXPECT_NEAR(body->velocity().y, 0, 1e-3f);
        EXPECT_GT(body->transform().position().z, 20);
    } else {
        ASSERT_EQ(log->contacts.size(), 1u);
        EXPECT_LT(body->transform().position().z, 9.5f);
    }
    if (c.speed * 0.02f < 0.5f) {  // slow enough for every step to see the overlap
        ASSERT_EQ(log->contacts.size(), 1u);
        EXPECT_EQ(log->contacts[0].gameObject.get(), wall);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassThrough,
    ::testing::Values(PassCase{"SlowThroughParticle", 20, "Particle", false, true},
                      PassCase{"SweptThroughParticle", 2400, "Particle", false, true},
                      PassCase{"SlowThroughSameTag", 20, "Bullet", false, true},
                      PassCase{"SweptThroughBodyCarryingTheTag", 2400, "Bullet", true, true},
                      PassCase{"SlowThroughBodyCarryingTheTag", 20, "Particle", true, true},
                      PassCase{"SlowStoppedByOtherTags", 20, "Enemy", false, false},
                      PassCase{"SweptStoppedByOtherTags", 2400, "Enemy", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
