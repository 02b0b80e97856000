/*
 * Builds the basic shapes and height fields as indexed triangles with normals and texture
 * coordinates. Small helpers append vertices and triangles to a mesh under construction, and the
 * shapes combine them: a cylinder is a grid plus two discs. Corners are ordered so that cross(b -
 * a, c - a) points to the visible side, and new shapes must keep that order.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTau = 2 * math::kPi;

// Extends the three arrays together, so one index fits them all; the index returned is that of the
// new vertex.
std::uint32_t addVertex(Mesh& m, Vec3 position, Vec3 normal, Vec2 uv) {
    m.positions.push_back(position);
    m.normals.push_back(normal);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

void addTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

/// A grid of (columns + 1) x (rows + 1) vertices from a function of (column, row); the quads
/// are split so that they face along cross(row step, column step).
template <class F>
void addGrid(Mesh& m, int columns, int rows, F vertexAt) {
    // Taken before vertices are added, so a grid can follow other parts in the same mesh. vertexAt
    // must add exactly one vertex per call, as the indices count on row order: with 2 columns,
    // at(1, 1) is first + 1 * 3 + 1 = first + 4.
    auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            vertexAt(column, row);
    }
    auto at = [&](int column, int row) {
        return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::uint32_t a = at(column, row), b = at(column + 1, row);
            std::uint32_t c = at(column + 1, row + 1), d = at(column, row + 1);
            addTriangle(m, a, d, c);
            addTriangle(m, a, c, b);
        }
    }
}

/// A disc of radius 0.5 at height y facing up (+1) or down (-1).
void addDisc(Mesh& m, float y, float facing, int segments) {
    Vec3 normal{0, facing, 0};
    std::uint32_t center = addVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    auto first = static_cast<std::uint32_t>(m.positions.size());
    // The last rim vertex repeats the first at a full turn, so here + 1 needs no wrap-around.
    for (int s = 0; s <= segments; ++s) {
        float phi = kTau * static_cast<float>(s) / static_cast<float>(segments);
        Vec2 c{std::cos(phi), std::sin(phi)};
        addVertex(m, {0.5f * c.x, y, 0.5f * c.y}, normal, 0.5f * c + Vec2(0.5f));
    }
    for (int s = 0; s < segments; ++s) {
        auto here = first + static_cast<std::uint32_t>(s);
        // Angles run from +x towards +z, which turns clockwise seen from above, so the upper face
        // takes the rim pair in reverse.
        if (facing > 0)
            addTriangle(m, center, here + 1, here);
        else
            addTriangle(m, center, here, here + 1);
    }
}

}  // namespace

// Faces share no vertices because their normals differ, giving 6 * 4 = 24 vertices and 36 indices.
// For the +x face u is +y and v is +z, so the first corner is (0.5, -0.5, -0.5).
Mesh Mesh::box() {
    Mesh m;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vec3 n = axes[axis] * sign;
            Vec3 u = axes[(axis + 1) % 3] * sign;
            Vec3 v = glm::cross(n, u);  // u x v = n
            Vec3 c = 0.5f * n;
            auto first = addVertex(m, c - 0.5f * u - 0.5f * v, n, {0, 0});
            addVertex(m, c + 0.5f * u - 0.5f * v, n, {1, 0});
            addVertex(m, c + 0.5f * u + 0.5f * v, n, {1, 1});
            addVertex(m, c - 0.5f * u + 0.5f * v, n, {0, 1});
            addTriangle(m, first, first + 1, first + 2);
            addTriangle(m, first, first + 2, first + 3);
        }
    }
    return m;
}

// Both counts are divisors and must be above 0. The first and last columns coincide in space but
// carry u = 0 and u = 1, so a texture closes at the seam. At the poles a whole row falls on one
// point, leaving one triangle of each quad there without area.
Mesh Mesh::sphere(int segments, int rings) {
    Mesh m;
    addGrid(m, segments, rings, [&](int s, int r) {
        // Rows run from the bottom pole up so the quads face outwards.
        float theta = math::kPi * (1 - static_cast<float>(r) / static_cast<float>(rings));
        float phi = kTau * static_cast<float>(s) / static_cast<float>(segments);
        Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        addVertex(m, 0.5f * n, n,
                  {static_cast<float>(s) / static_cast<float>(segments),
                   static_cast<float>(r) / static_cast<float>(rings)});
    });
    return m;
}

// Radius 0.5 and height 2, from y = -1 to 1. The caps have rim vertices of their own, since their
// normals differ from the side's.
Mesh Mesh::cylinder(int segments) {
    Mesh m;
    addGrid(m, segments, 1, [&](int s, int r) {
        float phi = kTau * static_cast<float>(s) / static_cast<float>(segments);
        Vec3 n{std::cos(phi), 0, std::sin(phi)};
        addVertex(m, {0.5f * n.x, r == 0 ? -1.0f : 1.0f, 0.5f * n.z}, n,
                  {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r)});
    });
    addDisc(m, 1, 1, segments);
    addDisc(m, -1, -1, segments);
    return m;
}

Mesh Mesh::cone(int segments) {
    Mesh m;
    // Slanted side of radius 0.5 over height 1: its normals lean up by atan(0.5).
    addGrid(m, segments, 1, [&](int s, int r) {
        float phi = kTau * static_cast<float>(s) / static_cast<float>(segments);
        // The side runs along (-0.5, 1) in radius and height, and (1, 0.5) is perpendicular to it.
        // The tip is repeated for each column so that it can carry that column's normal.
        Vec3 n = math::normalized({std::cos(phi), 0.5f, std::sin(phi)});
        Vec3 p = r == 1 ? Vec3{0, 1, 0} : Vec3{0.5f * std::cos(phi), 0, 0.5f * std::sin(phi)};
        addVertex(m, p, n,
                  {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r)});
    });
    addDisc(m, 0, -1, segments);
    return m;
}

Mesh Mesh::plane() {
    Mesh m;
    // 10 x 10 quads make 11 x 11 vertices, with x and z from -5 to 5.
    addGrid(m, 10, 10, [&](int x, int z) {
        addVertex(m, {static_cast<float>(x) - 5, 0, static_cast<float>(z) - 5}, {0, 1, 0},
                  {static_cast<float>(x) / 10, static_cast<float>(z) / 10});
    });
    return m;
}

Mesh Mesh::heightfield(int resolution, const Vec3& size, const std::vector<float>& heights) {
    Mesh m;
    // Bad input gives an empty mesh; a resolution of 1 would divide by zero in the cell size.
    if (resolution < 2 || heights.size() < static_cast<std::size_t>(resolution * resolution))
        return m;
    auto sample = [&](int x, int z) {
        // Clamping lets the normals ask for neighbours beyond the border without leaving the
        // array.
        x = std::clamp(x, 0, resolution - 1);
        z = std::clamp(z, 0, resolution - 1);
        return heights[static_cast<std::size_t>(z * resolution + x)] * size.y;
    };
    float cell = 1.0f / static_cast<float>(resolution - 1);
    float dx = size.x * cell, dz = size.z * cell;
    // The grid adds one vertex per side, so resolution - 1 quads use each sample once. The mesh
    // starts at the origin corner and reaches size.x and size.z.
    addGrid(m, resolution - 1, resolution - 1, [&](int x, int z) {
        // Normal from the slopes between the neighbouring samples.
        float sx = (sample(x + 1, z) - sample(x - 1, z)) / (2 * dx);
        float sz = (sample(x, z + 1) - sample(x, z - 1)) / (2 * dz);
        // A surface with slopes sx and sz has the normal (-sx, 1, -sz). With dx = 2 and scaled
        // neighbour heights 0 and 4 along x, sx is 4 / 4 = 1 and the normal leans 45 degrees
        // towards -x.
        Vec3 n = math::normalized({-sx, 1, -sz});
        addVertex(m, {static_cast<float>(x) * dx, sample(x, z), static_cast<float>(z) * dz}, n,
                  {static_cast<float>(x) * cell, static_cast<float>(z) * cell});
    });
    return m;
}

}  // namespace engine
