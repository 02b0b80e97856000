/*
 * Checks the chase camera's movement and aim, and the indicator's focus point. The camera tests
 * place the objects, run a frame of fixed length and compare with positions worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "game/enemies/CameraSmoothFollow.h"
#include "game/enemies/Indicator.h"
#include "tests/support/StateFixture.h"

namespace {

// Twenty milliseconds a frame, which the expected camera positions depend on.
constexpr float kStep = 0.02f;

class ChaseCameraTest : public testsupport::StateFixture {
  protected:
    ChaseCameraTest() {
        target = &object("Player");
        target->transform().setPosition({0, 60, 0});
        camera = &object("Main Camera");
        follow = camera->AddComponent<game::CameraSmoothFollow>();
        follow->Target = target;
        follow->Offset = {5, 0.5f, 10};
    }
    // Compares within a thousandth, because the positions come from float arithmetic.
    static void expectNear(const engine::Vec3& actual, const engine::Vec3& wanted) {
        EXPECT_NEAR(actual.x, wanted.x, 1e-3);
        EXPECT_NEAR(actual.y, wanted.y, 1e-3);
        EXPECT_NEAR(actual.z, wanted.z, 1e-3);
    }
    engine::GameObject* target = nullptr;
    engine::GameObject* camera = nullptr;
    game::CameraSmoothFollow* follow = nullptr;
};

// The share of the gap covered is distance times frame time. From z -30 that is 20 * 0.02 = 0.4,
// or 8 units, giving -22. From -100 it would be 90 * 0.02 = 1.8, so it is capped at 1 and the
// camera lands on -10 without overshooting.
TEST_F(ChaseCameraTest, CatchesUpFasterTheFartherItLags) {
    // Desired spot: 10 behind and 5 above the target; 20 units away the step moves 0.4 of it.
    camera->transform().setPosition({0, 65, -30});
    frames(1, kStep);
    expectNear(camera->transform().position(), {0, 65, -22});
    camera->transform().setPosition({0, 65, -100});
    frames(1, kStep);
    expectNear(camera->transform().position(), {0, 65, -10});
}

TEST_F(ChaseCameraTest, LooksAheadOfTheTarget) {
    target->transform().setEulerAngles({0, 90, 0});
    // This is already the desired spot for a target facing along x, so the camera does not move
    // and just the aim is tested.
    camera->transform().setPosition({-10, 65, 0});
    frames(1, kStep);
    // Looking from (-10, 65, 0) at the look-ahead point (5, 60, 0).
    const engine::Vec3 forward = camera->transform().forward();
    expectNear(forward, engine::math::normalized({15, -5, 0}));
    expectNear(camera->transform().position(), {-10, 65, 0});
}

TEST_F(ChaseCameraTest, WithoutATargetTheCameraStays) {
    follow->Target = nullptr;
    camera->transform().setPosition({3, 4, 5});
    frames(5, kStep);
    expectNear(camera->transform().position(), {3, 4, 5});
    // A missing target must be skipped quietly, without a "Reference" entry in the log.
    EXPECT_EQ(engine::Log::count("Reference"), 0);
}

using IndicatorTest = testsupport::StateFixture;

TEST_F(IndicatorTest, FocusIsTheScreenCentreInWholePixels) {
    auto* indicator = object("Player").AddComponent<game::Indicator>();
    // Odd sizes show the rounding: 640.5 and 360.5 are cut to 640 and 360.
    engine.setScreenSize(1281, 721);
    frames(1);
    EXPECT_EQ(indicator->focus, (engine::Vec2{640, 360}));
    // While disabled the focus keeps its old value despite the new screen size, and it catches up
    // in the first frame after enabling.
    indicator->setEnabled(false);
    engine.setScreenSize(800, 480);
    frames(1);
    EXPECT_EQ(indicator->focus, (engine::Vec2{640, 360}));
    indicator->setEnabled(true);
    frames(1);
    EXPECT_EQ(indicator->focus, (engine::Vec2{400, 240}));
}

}  // namespace
