/*
 * Checks the geometry of the built-in mesh shapes. One table-driven test makes each primitive and
 * holds it to the same rules: matching array sizes, unit normals, exact bounds and triangles wound
 * to face the way their normals point. The other looks at how a heightfield places its samples and
 * what it does with too few of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Mesh.h"

using namespace engine;

namespace {

struct Primitive {
    std::string name;
    std::function<Mesh()> make;
    Vec3 lowest, highest;  // expected bounds
};

TEST(MeshTest, PrimitivesAreClosedOverTheirBoundsWithOutwardTriangles) {
    // Three rows of three samples. They include both 0 and 1, so the bounds must span the full
    // height of 4.
    const std::vector<float> bumps{0, 0.5f, 0, 1, 0.25f, 0, 0, 0, 0};
    const Primitive primitives[] = {
        {"box", [] { return Mesh::box(); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"sphere", [] { return Mesh::sphere(); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"cylinder", [] { return Mesh::cylinder(); }, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"cone", [] { return Mesh::cone(); }, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
        {"plane", [] { return Mesh::plane(); }, {-5, 0, -5}, {5, 0, 5}},
        {"heightfield",
         [&] {
             return Mesh::heightfield(3, {10, 4, 20}, bumps);
         },
         {0, 0, 0},
         {10, 4, 20}},
    };
    for (const Primitive& p : primitives) {
        SCOPED_TRACE(p.name);
        Mesh m = p.make();
        // Without triangles the winding loop below would pass without checking anything.
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        // Starts inside out, so the first vertex replaces both limits.
        Vec3 low(1e9f), high(-1e9f);
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            low = glm::min(low, m.positions[i]);
            high = glm::max(high, m.positions[i]);
            EXPECT_NEAR(glm::length(m.normals[i]), 1, 1e-4f);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(low[k], p.lowest[k], 1e-3f);
            EXPECT_NEAR(high[k], p.highest[k], 1e-3f);
        }
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
            // Must hold before the indices are used to read positions below.
            ASSERT_LT(std::max({a, b, c}), m.positions.size());
            Vec3 face =
                glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
            // The length is twice the triangle's area. Where two corners coincide it is near zero,
            // and the direction would be rounding noise.
            if (glm::length(face) < 1e-6f)
                continue;  // the collapsed triangles at a pole
            // The sum of the corner normals stands for the outward side, which also works where
            // smooth shading gives each corner its own normal.
            EXPECT_GT(glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]), 0)
                << "triangle " << t / 3;
        }
    }
}

TEST(MeshTest, HeightfieldFollowsItsSamplesAndRefusesShortData) {
    // Sample 1 is 0.5 of the height 10, giving y 5 at the far x of 4; sample 2 is 1, giving y 10
    // at the far z of 8.
    Mesh m = Mesh::heightfield(2, {4, 10, 8}, {0, 0.5f, 1, 0});
    ASSERT_EQ(m.positions.size(), 4u);
    EXPECT_EQ(m.positions[1], Vec3(4, 5, 0));   // x fastest
    EXPECT_EQ(m.positions[2], Vec3(0, 10, 8));  // next row along z
    // Three points a side need nine samples; with three, the result is an empty mesh.
    EXPECT_TRUE(Mesh::heightfield(3, {1, 1, 1}, {0, 0, 0}).positions.empty());
}

}  // namespace
