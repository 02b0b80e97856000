#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Triangle mesh data generated in the core; backends upload it. For every triangle (a, b, c),
/// cross(b - a, c - a) points out of the surface (along the normals).
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;

    /// Number of triangles.
    std::size_t triangleCount() const { return indices.size() / 3; }

    /// Unit cube centred on the origin.
    static Mesh box();
    /// Sphere of radius 0.5 centred on the origin.
    static Mesh sphere(int segments = 24, int rings = 16);
    /// Cylinder of radius 0.5 and height 2 along y, centred on the origin.
    static Mesh cylinder(int segments = 24);
    /// Cone of radius 0.5 at its base (y = 0) and height 1 along y.
    static Mesh cone(int segments = 24);
    /// 10 x 10 plane in x and z facing up, centred on the origin.
    static Mesh plane();
    /// Height-field grid of resolution x resolution samples (0..1, row by row along z, x
    /// fastest) spanning size.x along x and size.z along z, sample 1 at size.y.
    static Mesh heightfield(int resolution, const Vec3& size, const std::vector<float>& heights);
};

}  // namespace engine
