/*
 * Checks that a spinning object turns about its own axis at a rate given in degrees per second.
 * Each case runs 50 frames of 0.02 s, one second in all, then compares the object's forward
 * direction with the expected one.
 */
#include "engine/render/Spin.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/CaseName.h"

namespace {

struct SpinCase {
    const char* label;
    engine::Vec3 axis;
    float degreesPerSecond;
    engine::Vec3 forwardAfterASecond;
};

class SpinTest : public ::testing::TestWithParam<SpinCase> {};

// A child of a turned parent, so the axis is seen to be the child's own.
TEST_P(SpinTest, TurnsAboutItsOwnAxisInGameTime) {
    engine::Engine engine;
    engine::GameObject* parent = engine.world().create("Gunship");
    parent->transform().setRotation(engine::math::fromEuler({0, 90, 0}));
    engine::GameObject* rotor = engine.world().create("Rotor");
    rotor->transform().SetParent(&parent->transform(), false);
    auto* spin = rotor->AddComponent<engine::Spin>();
    spin->axis = GetParam().axis;
    spin->degreesPerSecond = GetParam().degreesPerSecond;
    for (int i = 0; i < 50; ++i)
        engine.frame(0.02f);
    // Undoing the parent's turn leaves the rotor's own: for "about up" the world forward is 180
    // degrees round, at -z, and taking off the parent's 90 gives +x.
    const engine::Vec3 forward =
        glm::inverse(parent->transform().rotation()) * rotor->transform().forward();
    EXPECT_NEAR(forward.x, GetParam().forwardAfterASecond.x, 1e-3f);
    EXPECT_NEAR(forward.y, GetParam().forwardAfterASecond.y, 1e-3f);
    EXPECT_NEAR(forward.z, GetParam().forwardAfterASecond.z, 1e-3f);
}

// The axis length must not scale the speed, so {0, 5, 0} at 180 still makes half a turn, and a
// zero axis must leave the rotor at rest.
INSTANTIATE_TEST_SUITE_P(Cases, SpinTest,
                         ::testing::Values(SpinCase{"about up", {0, 1, 0}, 90, {1, 0, 0}},
                                           SpinCase{"the other way", {0, 1, 0}, -90, {-1, 0, 0}},
                                           SpinCase{"about right", {1, 0, 0}, 90, {0, -1, 0}},
                                           SpinCase{"a long axis", {0, 5, 0}, 180, {0, 0, -1}},
                                           SpinCase{"no axis", {0, 0, 0}, 90, {0, 0, 1}}),
                         testsupport::CaseLabel());

}  // namespace
