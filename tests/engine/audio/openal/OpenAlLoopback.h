#pragma once

// The OpenAL backend's tests share this: OpenAL Soft's loopback device (no sound card) mixing
// what an engine with one listener and one hum plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFiles.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/audio/registerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::loopbacktest {

constexpr int kRate = 22050;
// Mixed loudness (RMS) above which a sound counts as heard, and below which as silence.
constexpr float kAudible = 0.02f;
constexpr float kSilent = 1e-4f;

inline AudioClip tone(float hertz) {
    ClipData data{"tone", kRate, std::vector<float>(kRate)};
    for (int i = 0; i < kRate; ++i)
        data.samples[std::size_t(i)] = 0.5f * std::sin(6.2831853f * hertz * float(i) / kRate);
    return std::make_shared<const ClipData>(std::move(data));
}

inline float rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
}

// The largest jump between neighbouring samples; with circular, also from the last to the first.
inline float largestStep(const std::vector<float>& samples, bool circular) {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    if (circular && !samples.empty())
        step = std::max(step, std::abs(samples.front() - samples.back()));
    return step;
}

// A clip of a sound file as a run provides it: silence of the file's length, its samples
// coming from the file.
inline AudioClip fileClip(const std::string& path) {
    SoundFile::Info info;
    EXPECT_EQ(SoundFile::check(path, &info), "");
    auto clip = std::make_shared<const ClipData>(
        ClipData{"file", info.sampleRate, std::vector<float>(info.frames)});
    ClipFiles::add(clip, path);
    return clip;
}

inline std::string fixtureSound(const std::string& file) {
    return std::string(RF_FIXTURE_DIR) + "/assets/sounds/" + file;
}

// A listener at the origin and a looping engine hum 2 units in front of it, played through
// OpenAL Soft's loopback device (no sound card).
class OpenAlLoopback : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        std::string why;
        auto device = OpenAlBackend::openLoopback(kRate, why);
        if (!device)
            GTEST_SKIP() << why;
        backend = device.get();
        installAudio(engine, std::move(device));
        listener = engine.world().create("Listener");
        listener->AddComponent<AudioListener>();
        hum = addSource(engine.world().create("Hum"), tone(220), 1.0f);
        hum->gameObject().transform().setPosition({0, 0, 2});
    }
    void TearDown() override { Log::setPrinting(true); }

    AudioSource* addSource(GameObject* object, AudioClip clip, float spatialBlend) {
        auto* source = object->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->loop = true;
        source->spatialBlend = spatialBlend;
        source->Play();
        return source;
    }
    // Runs a frame (the audio service syncs the backend), then mixes a tenth of a second once
    // the mixer has eased into the change.
    float loudness() {
        engine.frame(1.0f / 60);
        return settled();
    }
    float settled() {
        backend->render(kRate / 20);
        return rms(backend->render(kRate / 10));
    }
    // Runs frames of 1/60 s for seconds, mixing each; the left channel of it all.
    std::vector<float> play(float seconds) {
        std::vector<float> left;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            engine.frame(1.0f / 60);
            const std::vector<float> mixed = backend->render(kRate / 60);
            for (std::size_t i = 0; i < mixed.size(); i += 2)
                left.push_back(mixed[i]);
        }
        return left;
    }

    Engine engine;
    OpenAlBackend* backend = nullptr;
    GameObject* listener = nullptr;
    AudioSource* hum = nullptr;
};

}  // namespace engine::loopbacktest
