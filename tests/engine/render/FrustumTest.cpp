/*
 * Builds a Frustum from a known view-projection matrix and checks which spheres it reports as
 * touching the view. The cases come in near pairs, one clearly outside a plane and one whose
 * centre is outside but whose radius reaches across it.
 */
#include "engine/render/Frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/support/CaseName.h"

namespace engine {
namespace {

struct Sphere {
    const char* label;
    Vec3 center;
    float radius;
    bool touches;
};

class FrustumTest : public ::testing::TestWithParam<Sphere> {};

// A camera at the origin looking along +z, 90 degrees wide and high, seeing 1..100 units.
TEST_P(FrustumTest, KeepsWhatMayBeSeenAndLeavesOutWhatCannot) {
    // Projection times view takes world points to clip space with depth from -1 to 1. At 90
    // degrees the side planes lie where |x| = z and |y| = z.
    const Mat4 viewProjection = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f) *
                                glm::lookAtLH(Vec3(0), Vec3(0, 0, 1), Vec3(0, 1, 0));
    const Sphere& s = GetParam();
    EXPECT_EQ(Frustum(viewProjection).touches(s.center, s.radius), s.touches);
}

// At x -43 and z 40 the centre is (43 - 40) / 1.414 = 2.1 units outside the left plane, within the
// radius of 5; at x -60 it is 14.1 units out. At z 103 the far plane is 3 units away, and at z 120
// it is 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrustumTest,
    ::testing::Values(Sphere{"straight ahead", {0, 0, 50}, 1, true},
                      Sphere{"behind the camera", {0, 0, -10}, 1, false},
                      Sphere{"behind but reaching past the eye", {0, 0, -2}, 5, true},
                      Sphere{"beyond the far plane", {0, 0, 120}, 5, false},
                      Sphere{"just across the far plane", {0, 0, 103}, 5, true},
                      Sphere{"far off to the left", {-60, 0, 40}, 5, false},
                      Sphere{"overlapping the left edge", {-43, 0, 40}, 5, true},
                      Sphere{"above the view", {0, 70, 40}, 5, false}),
    testsupport::CaseLabel());

}  // namespace
}  // namespace engine
