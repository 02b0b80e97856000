#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Deterministic white noise in -1..1.
class Noise {
  public:
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 23) - 1.0f;
    }

  private:
    std::uint32_t state_ = 22222u;
};

// One-pole low-pass: smaller alpha, duller sound.
class LowPass {
  public:
    explicit LowPass(float alpha) : alpha_(alpha) {}
    float operator()(float in) { return value_ += alpha_ * (in - value_); }

  private:
    float alpha_;
    float value_ = 0;
};

// A clip's samples as a function of the time and the clip's length.
using Sound = std::function<float(float t, float seconds)>;

int sampleCount(float seconds) {
    return int(seconds * float(ClipSynthesizer::kSampleRate));
}

ClipData fill(const std::string& name, float seconds, const Sound& sample) {
    ClipData clip{name, ClipSynthesizer::kSampleRate, {}};
    const int count = sampleCount(seconds);
    clip.samples.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        clip.samples[std::size_t(i)] =
            std::clamp(sample(float(i) / float(clip.sampleRate), seconds), -1.0f, 1.0f);
    return clip;
}

Sound rotor() {
    // Blade slaps six times a second over a low turbine hum; 1 s holds whole cycles so it loops.
    Noise noise;
    LowPass body(0.08f);
    return Sound([=](float t, float) mutable {
        const float phase = std::fmod(t * 6.0f, 1.0f);
        const float slap = std::exp(-phase * 9.0f);
        const float hum =
            0.25f * std::sin(kTwoPi * 55.0f * t) + 0.1f * std::sin(kTwoPi * 110.0f * t);
        return 0.8f * body(noise.next()) * (0.3f + 2.5f * slap) + hum * 0.5f;
    });
}

Sound gun() {
    Noise noise;
    LowPass body(0.5f);
    return Sound([=](float t, float) mutable {
        const float decay = std::exp(-t * 45.0f);
        return decay * (0.8f * body(noise.next()) + 0.5f * std::sin(kTwoPi * 90.0f * t));
    });
}

Sound rocket() {
    // A hiss that swells, then fades as the rocket leaves.
    Noise noise;
    LowPass hiss(0.25f);
    return Sound([=](float t, float length) mutable {
        const float envelope = std::min(1.0f, t * 12.0f) * (1.0f - t / length);
        return 0.7f * envelope * hiss(noise.next()) +
               0.2f * envelope * std::sin(kTwoPi * 70.0f * t);
    });
}

Sound explosion() {
    Noise noise;
    LowPass rumble(0.03f);
    LowPass crack(0.4f);
    return Sound([=](float t, float) mutable {
        const float boom = std::exp(-t * 2.5f);
        const float bang = std::exp(-t * 30.0f);
        return 2.5f * boom * rumble(noise.next()) + 0.6f * bang * crack(noise.next());
    });
}

// A short metallic click at start seconds.
float click(float t, float start, float pitch) {
    const float d = t - start;
    if (d < 0)
        return 0;
    return std::exp(-d * 300.0f) * std::sin(kTwoPi * pitch * d);
}

Sound reload() {
    return Sound([](float t, float) {
        return 0.8f * click(t, 0.0f, 1800.0f) + 0.9f * click(t, 0.22f, 1300.0f);
    });
}

Sound empty() {
    return Sound([](float t, float) { return 0.6f * click(t, 0.0f, 2400.0f); });
}

Sound uiClick() {
    return Sound([](float t, float) {
        return 0.5f * std::exp(-t * 90.0f) * std::sin(kTwoPi * 1200.0f * t);
    });
}

Sound music() {
    // Eight bars of a minor progression at 120 beats a minute: a plucked arpeggio over a
    // bass note per bar. Every note dies within its beat, so the loop joins without a click.
    static const float kRoots[8] = {110.0f, 87.31f, 130.81f, 98.0f, 110.0f, 87.31f, 98.0f, 82.41f};
    static const float kChord[4] = {1.0f, 1.189f, 1.498f, 2.0f};  // root, minor third, fifth
    return Sound([](float t, float) {
        const float beat = t * 2.0f;
        const int bar = int(beat / 4.0f) % 8;
        const float inBeat = std::fmod(beat, 1.0f) / 2.0f;  // seconds into the beat
        const int step = int(beat) % 4;
        const float root = kRoots[bar];
        const float pluck =
            std::exp(-inBeat * 7.0f) * std::sin(kTwoPi * root * 2.0f * kChord[step] * inBeat);
        const float inBar = std::fmod(beat, 4.0f) / 2.0f;
        const float bass = std::exp(-inBar * 1.5f) * std::sin(kTwoPi * root * 0.5f * inBar) *
                           std::min(1.0f, (2.0f - inBar) * 20.0f);
        return 0.35f * pluck + 0.3f * bass;
    });
}

// The made clips: name, length in seconds and sound.
struct Recipe {
    std::string name;
    float seconds;
    Sound (*sound)();
};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = {
        {"rotor", 1.0f, rotor},         {"gun", 0.12f, gun},      {"rocket", 0.9f, rocket},
        {"explosion", 1.8f, explosion}, {"reload", 0.4f, reload}, {"empty", 0.08f, empty},
        {"click", 0.05f, uiClick},      {"music", 16.0f, music}};
    return all;
}

// The silent clips provideAll gave Assets, until their sound replaces them.
std::map<std::string, AudioClip>& silentClips() {
    static std::map<std::string, AudioClip> clips;
    return clips;
}

}  // namespace

const std::vector<std::string>& ClipSynthesizer::names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> names;
        for (const Recipe& r : recipes())
            names.push_back(r.name);
        return names;
    }();
    return all;
}

ClipData ClipSynthesizer::make(const std::string& name) {
    for (const Recipe& r : recipes()) {
        if (r.name == name)
            return fill(r.name, r.seconds, r.sound());
    }
    return ClipData{name, kSampleRate, {}};
}

void ClipSynthesizer::provideAll() {
    for (const Recipe& r : recipes()) {
        Assets::addClip(
            ClipData{r.name, kSampleRate, std::vector<float>(std::size_t(sampleCount(r.seconds)))});
        silentClips()[r.name] = Assets::clip(r.name);
    }
}

void ClipSynthesizer::provideSounds() {
    for (const auto& [name, silent] : silentClips()) {
        if (Assets::clip(name) == silent)
            Assets::addClip(make(name));
    }
    silentClips().clear();
}

}  // namespace engine
