/*
 * Keeps a square grid of heights as fractions of size.y. setHeightFunction fills the grid from a
 * function, and SampleHeight reads it back with bilinear interpolation. Both index it as row times
 * resolution plus column, with rows along z, so the array length must stay equal to resolution
 * squared.
 */
#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Samples along a side: far above any map's ground, and a height field stays within memory.
constexpr double kMostTerrainSamples = 1025;

}  // namespace

void TerrainCollider::Reflect(TypeBuilder<TerrainCollider>& t) {
    t.base<Collider>()
        .field("resolution", &TerrainCollider::resolution)
        .range(2, kMostTerrainSamples)
        .field("size", &TerrainCollider::size)
        .field("heights", &TerrainCollider::heights);
}

void TerrainCollider::setHeightFunction(const std::function<float(float x, float z)>& heightAt) {
    int res = std::max(2, resolution);
    // Written back so that the stored resolution matches the length of the new array, which
    // SampleHeight checks.
    resolution = res;
    // The grid has one interval fewer than samples, so the first and last samples lie exactly on
    // the edges: 5 samples over 100 units stand 25 apart.
    float step = 1.0f / static_cast<float>(res - 1);
    std::vector<float> samples(static_cast<std::size_t>(res) * static_cast<std::size_t>(res));
    for (int j = 0; j < res; ++j) {
        for (int i = 0; i < res; ++i) {
            float h = heightAt(size.x * static_cast<float>(i) * step,
                               size.z * static_cast<float>(j) * step);
            // With size.y 10, a height of 2.5 is stored as 0.25, and SampleHeight multiplies it
            // back. A flat terrain stores 0 to avoid dividing by zero.
            samples[static_cast<std::size_t>(j * res + i)] = size.y != 0 ? h / size.y : 0.0f;
        }
    }
    heights = std::move(samples);  // a new array: the collider rebuilds its shape
}

float TerrainCollider::SampleHeight(float x, float z) const {
    int res = std::max(2, resolution);
    // An array that does not fit the resolution, such as one not filled yet, reads as height 0 and
    // is never indexed.
    if (heights.size() != static_cast<std::size_t>(res) * static_cast<std::size_t>(res) ||
        size.x <= 0 || size.z <= 0)
        return 0;
    float last = static_cast<float>(res - 1);
    // Positions outside the grid take the height at the nearest edge.
    float u = std::clamp(x / size.x, 0.0f, 1.0f) * last;
    float v = std::clamp(z / size.z, 0.0f, 1.0f) * last;
    // At the far edge u equals last, and i + 1 would run past the row. Capping i at res - 2 uses
    // the last cell with fu = 1 instead.
    int i = std::min(static_cast<int>(u), res - 2);
    int j = std::min(static_cast<int>(v), res - 2);
    float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
    auto at = [&](int a, int b) { return heights[static_cast<std::size_t>(b * res + a)]; };
    // Blends along x on the two rows around the point, then between those rows along z.
    float near = at(i, j) + (at(i + 1, j) - at(i, j)) * fu;
    float far = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fu;
    return (near + (far - near) * fv) * size.y;
}

}  // namespace engine
