/*
 * Builds RGBA pictures from seeded lattice noise. makePicture calls a function at each texel
 * centre: the terrain one packs four detail functions into the four channels, the puff one shapes
 * an alpha blot. Both rest on fractalNoise, which sums octaves of wrappedNoise. No state is kept
 * between calls, so the pixels depend on the size alone.
 */
#include "engine/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
namespace {

// A repeatable pseudo-random value in 0..1 for a lattice point of one noise layer.
float latticeValue(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffu) / 65535.0f;
}

// Value noise over a lattice of period cells that wraps at the picture's edges, so the picture
// tiles; u, v in 0..1.
float wrappedNoise(float u, float v, int period, int seed) {
    const float x = u * float(period), y = v * float(period);
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    // These weights have zero slope at the lattice lines, so no creases show between cells.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // The double remainder also handles negative indices: with period 4, -1 becomes 3 and 4
    // becomes 0, so the last cell blends into the first.
    const auto at = [&](int i, int j) {
        return latticeValue(((i % period) + period) % period, ((j % period) + period) % period,
                            seed);
    };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Several octaves of wrapped noise, 0..1.
float fractalNoise(float u, float v, int period, int octaves, int seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has twice the cells, still a whole number, so it wraps too. Three octaves
        // weigh 1, 0.5 and 0.25; dividing by 1.75 brings the sum back to 0..1.
        sum += wrappedNoise(u, v, period << i, seed + i) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

// Each terrain layer's light and dark at (u, v), 0..1 about 0.5.
float sandDetail(float u, float v) {
    const float grain = fractalNoise(u, v, 32, 3, 11);
    // A whole number of ripples, 8, over v lets the bands meet at the top and bottom edges.
    const float ripple =
        0.5f + 0.5f * std::sin((v * 8 + 3 * fractalNoise(u, v, 4, 2, 12)) * 2 * math::kPi);
    return 0.75f * grain + 0.25f * ripple;
}

float grassDetail(float u, float v) {
    return 0.6f * fractalNoise(u, v, 4, 3, 21) + 0.4f * fractalNoise(u, v, 64, 2, 22);
}

float rockDetail(float u, float v) {
    const float body = fractalNoise(u, v, 8, 4, 31);
    const float strata = 0.5f + 0.5f * std::sin((v * 6 + body * 1.5f) * 2 * math::kPi);
    // Cracks run where the noise is near 0.5. A noise of 0.56 gives (0.06 - 0.03) * 12 = 0.36;
    // within 0.03 of the middle it is 0, which darkens the rock to 0.35 of its value.
    const float crack =
        std::clamp((std::fabs(fractalNoise(u, v, 16, 2, 32) - 0.5f) - 0.03f) * 12, 0.0f, 1.0f);
    return (0.6f * body + 0.4f * strata) * (0.35f + 0.65f * crack);
}

float snowDetail(float u, float v) {
    const bool glint = latticeValue(int(u * 256), int(v * 256), 42) > 0.985f;
    // Plain snow stays at or below 0.8, so a glint stands out.
    return glint ? 1.0f : 0.3f + 0.5f * fractalNoise(u, v, 8, 4, 41);
}

std::uint8_t byte(float value) {
    return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// A size x size picture whose texel at (u, v) (texel centres, 0..1) is texel(u, v).
template <class Texel>
TextureData makePicture(int size, Texel texel) {
    TextureData data{"", size, size,
                     std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &data.rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
            texel((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size), p);
        }
    }
    return data;
}

}  // namespace

TextureData makeTerrainDetail(int size) {
    return makePicture(size, [](float u, float v, std::uint8_t* p) {
        p[0] = byte(sandDetail(u, v));
        p[1] = byte(grassDetail(u, v));
        p[2] = byte(rockDetail(u, v));
        p[3] = byte(snowDetail(u, v));
    });
}

TextureData makeParticlePuff(int size) {
    return makePicture(size, [](float u, float v, std::uint8_t* p) {
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
        // r is 0 at the centre and 1 at the middle of each side; the noise shifts it by at most
        // 0.25 either way.
        const float ragged = r + (fractalNoise(u, v, 4, 3, 51) - 0.5f) * 0.5f;
        const float a = std::clamp(1 - ragged, 0.0f, 1.0f);
        // Clear texels are white too, so filtering brings in no dark fringe.
        p[0] = p[1] = p[2] = 255;
        p[3] = byte(a * a * (3 - 2 * a));
    });
}

}  // namespace engine
