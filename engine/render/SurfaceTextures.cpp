#include "engine/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
namespace {

// A repeatable pseudo-random value in 0..1 for a lattice point of one noise layer.
float latticeValue(int x, int y, int seed) {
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
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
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
        sum += wrappedNoise(u, v, period << i, seed + i) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

Color mixColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Color surfaceTexel(SurfaceKind kind, float u, float v) {
    switch (kind) {
        case SurfaceKind::Sand: {
            // Fine grain over wind ripples.
            const float grain = fractalNoise(u, v, 32, 3, 11);
            const float ripple =
                0.5f + 0.5f * std::sin((v * 8 + 3 * fractalNoise(u, v, 4, 2, 12)) * 2 * math::kPi);
            return mixColor({0.78f, 0.66f, 0.47f, 1}, {0.93f, 0.82f, 0.62f, 1},
                            0.75f * grain + 0.25f * ripple);
        }
        case SurfaceKind::Grass: {
            const float patches = fractalNoise(u, v, 4, 3, 21);
            const float blades = fractalNoise(u, v, 64, 2, 22);
            return mixColor({0.22f, 0.36f, 0.14f, 1}, {0.46f, 0.58f, 0.26f, 1},
                            0.6f * patches + 0.4f * blades);
        }
        case SurfaceKind::Rock: {
            // Layered strata broken up by cracks.
            const float body = fractalNoise(u, v, 8, 4, 31);
            const float strata = 0.5f + 0.5f * std::sin((v * 6 + body * 1.5f) * 2 * math::kPi);
            const float crack = std::clamp(
                (std::fabs(fractalNoise(u, v, 16, 2, 32) - 0.5f) - 0.03f) * 12, 0.0f, 1.0f);
            const Color c = mixColor({0.42f, 0.35f, 0.29f, 1}, {0.68f, 0.58f, 0.47f, 1},
                                     0.6f * body + 0.4f * strata);
            return mixColor({0.2f, 0.18f, 0.16f, 1}, c, crack);
        }
        case SurfaceKind::Snow: {
            const float drift = fractalNoise(u, v, 8, 4, 41);
            const float sparkle = latticeValue(int(u * 256), int(v * 256), 42) > 0.985f ? 1.f : 0.f;
            return mixColor(mixColor({0.78f, 0.83f, 0.92f, 1}, {0.97f, 0.98f, 1, 1}, drift),
                            {1, 1, 1, 1}, sparkle);
        }
        case SurfaceKind::Puff: {
            const float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
            const float ragged = r + (fractalNoise(u, v, 4, 3, 51) - 0.5f) * 0.5f;
            const float a = std::clamp(1 - ragged, 0.0f, 1.0f);
            return {1, 1, 1, a * a * (3 - 2 * a)};
        }
    }
    return {1, 1, 1, 1};
}

}  // namespace

TextureData makeSurfaceTexture(SurfaceKind kind, int size) {
    TextureData data{"", size, size,
                     std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color c = surfaceTexel(kind, (float(x) + 0.5f) / float(size),
                                         (float(y) + 0.5f) / float(size));
            std::uint8_t* p = &data.rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
            const float channels[4] = {c.r, c.g, c.b, c.a};
            for (int i = 0; i < 4; ++i)
                p[i] = std::uint8_t(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255));
        }
    }
    return data;
}

}  // namespace engine
