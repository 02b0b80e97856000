// Short segments near a height field meet it exactly where they cross its surface, from above or
// below, and never where they pass clear of it, however close.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::PhysicsTest;

// The ground rises along +x: height 13 + 0.2 x over x and z in -40..40 (grid points 10 apart).
float surface(float x) {
    return 13 + 0.2f * x;
}

struct SegmentCase {
    const char* name;
    float x, dx;     // the segment runs from x to x + dx (at z 3)
    float from, to;  // its heights over the surface at its two ends
    bool meets;
};

void PrintTo(const SegmentCase& c, std::ostream* os) {
    *os << c.name;
}

class TerrainSegments : public PhysicsTest, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(TerrainSegments, MeetTheGroundOnlyWhereTheyCrossIt) {
    const SegmentCase& c = GetParam();
    auto* terrain = object("Terrain", Vec3(-40, 0, -40))->AddComponent<TerrainCollider>();
    terrain->resolution = 9;
    terrain->size = Vec3(80, 40, 80);
    terrain->setHeightFunction([](float x, float) { return surface(x - 40); });
    steps(1);
    const Vec3 start(c.x, surface(c.x) + c.from, 3);
    const Vec3 end(c.x + c.dx, surface(c.x + c.dx) + c.to, 3);
    RaycastHit hit;
    ASSERT_EQ(Physics::Linecast(start, end, hit), c.meets);
    if (c.meets) {
        EXPECT_NEAR(hit.point.y, surface(hit.point.x), 1e-3f);
        EXPECT_EQ(hit.collider, terrain);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerrainSegments,
    ::testing::Values(SegmentCase{"SkimsJustAbove", -3, 4, 0.3f, 0.3f, false},
                      SegmentCase{"RunsJustBelow", -3, 4, -0.3f, -0.3f, false},
                      SegmentCase{"PassesWellAbove", -3, 4, 5, 5, false},
                      SegmentCase{"PassesWellBelow", -3, 4, -5, -5, false},
                      SegmentCase{"DipsThroughTheSurface", -3, 4, 0.5f, -0.5f, true},
                      SegmentCase{"FallsThroughTheSurface", 2, 0, 2, -2, true},
                      SegmentCase{"RisesThroughTheSurface", 2, 0, -2, 2, true},
                      SegmentCase{"DescendsAcrossManyCells", -35, 70, 30, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
