#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFiles.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/audio/registerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRate = 22050;
// Mixed loudness (RMS) above which a sound counts as heard, and below which as silence.
constexpr float kAudible = 0.02f;
constexpr float kSilent = 1e-4f;

AudioClip tone(float hertz) {
    ClipData data{"tone", kRate, std::vector<float>(kRate)};
    for (int i = 0; i < kRate; ++i)
        data.samples[std::size_t(i)] = 0.5f * std::sin(6.2831853f * hertz * float(i) / kRate);
    return std::make_shared<const ClipData>(std::move(data));
}

float rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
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

    Engine engine;
    OpenAlBackend* backend = nullptr;
    GameObject* listener = nullptr;
    AudioSource* hum = nullptr;
};

TEST_F(OpenAlLoopback, APositionedSourceIsHeardNearAndSilentFarAway) {
    EXPECT_GT(loudness(), kAudible);
    listener->transform().setPosition({10000, 0, 0});
    EXPECT_LT(loudness(), kSilent);
    listener->transform().setPosition({0, 0, 0});
    EXPECT_GT(loudness(), kAudible);
}

TEST_F(OpenAlLoopback, MusicTravellingWithTheListenerStaysAudibleFarAway) {
    struct Case {
        const char* name;
        float spatialBlend;
    };
    for (const Case& c : {Case{"a 2D source", 0.0f}, Case{"a 3D child of the listener", 1.0f}}) {
        SCOPED_TRACE(c.name);
        GameObject* music = engine.world().create("Music Audio");
        music->transform().SetParent(&listener->transform());
        addSource(music, tone(440), c.spatialBlend);
        listener->transform().setPosition({10000, 0, 0});
        EXPECT_GT(loudness(), kAudible);
        Destroy(music);
        listener->transform().setPosition({0, 0, 0});
        engine.frame(1.0f / 60);
    }
}

TEST_F(OpenAlLoopback, StoppedMutedAndPausedSourcesAreSilent) {
    ASSERT_GT(loudness(), kAudible);
    hum->mute = true;
    EXPECT_LT(loudness(), kSilent);
    hum->mute = false;
    hum->Pause();
    EXPECT_LT(loudness(), kSilent);
    hum->UnPause();
    EXPECT_GT(loudness(), kAudible);
    backend->setPaused(true);
    EXPECT_LT(settled(), kSilent);
    backend->setPaused(false);
    EXPECT_GT(loudness(), kAudible);
    hum->Stop();
    EXPECT_LT(loudness(), kSilent);
}

TEST_F(OpenAlLoopback, MusicAndEffectsFollowTheirGroupVolumes) {
    hum->spatialBlend = 0;
    ASSERT_GT(loudness(), kAudible);
    const float full = loudness();
    AudioSystem& audio = *AudioSystem::current();
    audio.setEffectsVolume(0.5f);
    EXPECT_NEAR(loudness() / full, 0.5f, 0.05f);
    audio.setMusicVolume(0);  // the hum is an effect
    EXPECT_NEAR(loudness() / full, 0.5f, 0.05f);
    hum->music = true;
    EXPECT_LT(loudness(), kSilent);
    audio.setMusicVolume(1);
    audio.setEffectsVolume(0);
    EXPECT_NEAR(loudness() / full, 1.0f, 0.05f);
}

TEST_F(OpenAlLoopback, AOneShotSoundsAtItsSourcesVolumeTimesItsScale) {
    hum->Stop();
    hum->spatialBlend = 0;
    ASSERT_LT(loudness(), kSilent);
    auto heard = [&](float sourceVolume, float scale) {
        hum->volume = sourceVolume;
        engine.frame(1.0f / 60);
        hum->PlayOneShot(tone(330), scale);
        backend->render(kRate / 20);
        const float level = rms(backend->render(kRate / 10));
        backend->render(kRate * 2);  // let it finish
        return level;
    };
    const float full = heard(1, 1);
    ASSERT_GT(full, kAudible);
    EXPECT_NEAR(heard(0.5f, 1) / full, 0.5f, 0.05f);
    EXPECT_NEAR(heard(0.5f, 0.5f) / full, 0.25f, 0.05f);
}

TEST_F(OpenAlLoopback, OneShotsAndSynthesizedClipsAreAudible) {
    hum->Stop();
    ASSERT_LT(loudness(), kSilent);
    for (const std::string& name : ClipSynthesizer::names()) {
        SCOPED_TRACE(name);
        auto clip = std::make_shared<const ClipData>(ClipSynthesizer::make(name));
        ASSERT_GT(clip->length(), 0.03f);
        hum->PlayOneShot(clip);
        EXPECT_GT(rms(backend->render(kRate / 10)), 0.005f);
        backend->render(kRate * 2);  // let it finish
    }
}

TEST_F(OpenAlLoopback, AClipOfASoundFileIsDecodedWhenPlayed) {
    hum->Stop();
    ASSERT_LT(loudness(), kSilent);
    const std::string tone = std::string(RF_FIXTURE_DIR) + "/assets/sounds/tone.ogg";
    // Silence of the file's length, as a run provides a sound file.
    auto clip = std::make_shared<const ClipData>(ClipData{"tone", 22050, std::vector<float>(2205)});
    ClipFiles::add(clip, tone);
    hum->PlayOneShot(clip);
    EXPECT_GT(rms(backend->render(kRate / 20)), 0.05f);
    ClipFiles::clear();
}

}  // namespace
}  // namespace engine
