#include "engine/render/TextureSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

// A pixel of a picture from its position in 0..1 (origin bottom-left): colour and coverage.
using Shader = std::function<Color(float u, float v)>;

void provide(const std::string& name, int size, const Shader& shade) {
    TextureData data{name, size, size,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Color c = shade((x + 0.5f) / size, (y + 0.5f) / size);
            std::uint8_t* p = &data.rgba[static_cast<std::size_t>((y * size + x) * 4)];
            const float channels[4] = {c.r, c.g, c.b, c.a};
            for (int i = 0; i < 4; ++i)
                p[i] = static_cast<std::uint8_t>(
                    std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255));
        }
    }
    Assets::addTexture(std::move(data));
}

float radius(float u, float v) {
    return std::hypot(u - 0.5f, v - 0.5f) * 2;
}

// 1 on a band of the given width around r = at, fading at its edges.
float band(float r, float at, float width) {
    return std::clamp(1 - std::fabs(r - at) / width, 0.0f, 1.0f);
}

Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// The hit flash: red, strongest at the screen's edge and fading smoothly inwards; t is 1 at the
// edge and 0 where the glow ends.
Color edgeGlow(float t) {
    const float s = std::clamp(t, 0.0f, 1.0f);
    return {0.95f, 0.08f, 0.04f, 0.55f * s * s * (3 - 2 * s)};
}

// A hit-flash strip of kStripSize texels, t running from its inner end (0) to its screen edge
// (1). Pictures repeat when sampled, so the outermost texel row is left clear: the strip's inner
// end would otherwise blend with it into a thin line. The scenes place that row off screen.
constexpr int kStripSize = 64;
Color stripGlow(float t) {
    const float end = 1 - 1.0f / kStripSize;
    return t > end ? Color{0, 0, 0, 0} : edgeGlow(t / end);
}

// Square corner brackets of a lock mark.
float brackets(float u, float v) {
    float du = std::fabs(u - 0.5f), dv = std::fabs(v - 0.5f);
    bool edge = (du > 0.40f && du < 0.48f && dv > 0.2f && dv < 0.48f) ||
                (dv > 0.40f && dv < 0.48f && du > 0.2f && du < 0.48f);
    return edge ? 1.0f : 0.0f;
}

}  // namespace

void TextureSynthesizer::provideAll() {
    const Color white{1, 1, 1, 1};
    const Color green{0.3f, 1.0f, 0.4f, 1};
    for (const char* solid : {"bar", "bar_bg", "bar_fill", "button", "button_hover"})
        provide(solid, 8, [&](float, float) { return white; });
    // Hit-flash strips, each glowing from the screen edge it lies along (v runs upwards).
    provide("hit_top", kStripSize, [](float, float v) { return stripGlow(v); });
    provide("hit_bottom", kStripSize, [](float, float v) { return stripGlow(1 - v); });
    provide("hit_left", kStripSize, [](float u, float) { return stripGlow(1 - u); });
    provide("hit_right", kStripSize, [](float u, float) { return stripGlow(u); });
    // A whole-screen frame, clear in the middle.
    provide("hit_frame", 128, [](float u, float v) {
        const float edge = std::min({u, 1 - u, v, 1 - v});
        return edgeGlow(1 - edge / 0.1f);
    });
    provide("radar", 128, [](float u, float v) {
        float r = radius(u, v);
        if (r > 1)
            return Color{0, 0, 0, 0};
        float rings = std::max(band(r, 0.98f, 0.04f), band(r, 0.5f, 0.02f));
        return Color{0.05f, 0.25f + 0.6f * rings, 0.1f + 0.3f * rings, 0.55f + 0.45f * rings};
    });
    provide("compass", 128, [&](float u, float v) {
        float north = (std::fabs(u - 0.5f) < 0.03f && v > 0.88f) ? 1.0f : 0.0f;
        return withAlpha(green, std::max(band(radius(u, v), 0.96f, 0.03f), north));
    });
    // Drawn at 1 / Scale of its size, so large enough for a radar that spans the whole fight.
    provide("blip", 72, [](float u, float v) {
        return Color{1, 0.2f, 0.15f, radius(u, v) < 0.9f ? 1.0f : 0.0f};
    });
    provide("crosshair", 64, [&](float u, float v) {
        float cross = (std::fabs(u - 0.5f) < 0.02f || std::fabs(v - 0.5f) < 0.02f) &&
                              radius(u, v) > 0.25f && radius(u, v) < 0.9f
                          ? 1.0f
                          : 0.0f;
        return withAlpha(green, std::max(band(radius(u, v), 0.6f, 0.05f), cross));
    });
    provide("lock_on", 64, [](float u, float v) { return Color{1, 0.9f, 0.2f, brackets(u, v)}; });
    provide("locked", 64, [](float u, float v) {
        return Color{1, 0.15f, 0.1f, std::max(brackets(u, v), band(radius(u, v), 0.3f, 0.06f))};
    });
    provide("lock", 32, [](float u, float v) {
        bool body = u > 0.2f && u < 0.8f && v > 0.1f && v < 0.55f;
        bool shackle = band(std::hypot(u - 0.5f, v - 0.55f) * 2, 0.45f, 0.1f) > 0 && v > 0.55f;
        return Color{1, 1, 1, body || shackle ? 1.0f : 0.0f};
    });
    provide("zone", 64, [](float u, float v) {
        float r = radius(u, v);
        return Color{1, 1, 1, r > 1 ? 0.0f : 0.18f + 0.5f * band(r, 0.95f, 0.06f)};
    });
    provide("pause_button", 64, [](float u, float v) {
        bool bar = v > 0.25f && v < 0.75f && ((u > 0.3f && u < 0.42f) || (u > 0.58f && u < 0.7f));
        return Color{1, 1, 1, bar ? 1.0f : 0.35f};
    });
    provide("exit_button", 64, [](float u, float v) {
        bool cross =
            (std::fabs(u - v) < 0.06f || std::fabs(u + v - 1) < 0.06f) && radius(u, v) < 0.7f;
        return Color{1, 1, 1, cross ? 1.0f : 0.35f};
    });
    for (const char* icon : {"sound_on", "sound_off", "music_on", "music_off"})
        provide(icon, 32, [](float u, float v) {
            return Color{1, 1, 1, radius(u, v) < 0.9f ? 1.0f : 0.0f};
        });
}

}  // namespace engine
