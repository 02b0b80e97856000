/*
 * Checks playback of audio sources without a sound device, by giving the audio system a backend
 * that only notes what it is told. Tests act on a source or on the system, run frames of 1/60 s,
 * then compare the source's own state and the backend's notes. Playback time is kept by the engine
 * side and moves with real time, except while a system suspends the game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/registerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

/// Keeps what the audio service hands its backend.
class RecordingBackend : public AudioBackend {
  public:
    std::vector<std::string>* notes;
    std::size_t lastSourceCount = 0;
    const AudioListener* lastListener = nullptr;
    explicit RecordingBackend(std::vector<std::string>* n) : notes(n) {}
    // Only the latest values are kept here; a note for each sync would break the tests that
    // compare the whole list of notes.
    void sync(const std::vector<const AudioSource*>& sources,
              const AudioListener* listener) override {
        lastSourceCount = sources.size();
        lastListener = listener;
    }
    void playOneShot(const AudioSource&, const AudioClip& clip, float volume) override {
        // std::to_string writes six decimals, so a volume of 0.25 is noted as "0.250000".
        notes->push_back("oneshot " + clip->name + " " + std::to_string(volume));
    }
    void sourceRemoved(const AudioSource& source) override {
        notes->push_back("removed " + source.name());
    }
    void setSuspended(bool suspended) override {
        notes->push_back(suspended ? "suspended" : "resumed");
    }
    void setGroupVolumes(float music, float effects) override {
        notes->push_back("volumes " + std::to_string(music) + " " + std::to_string(effects));
    }
};

/// Suspends the game while held is set (as a full-screen ad does).
class Suspender : public EngineSystem {
  public:
    bool held = false;
    bool suspendsGame() const override { return held; }
};

/// A clip of a given length in seconds.
AudioClip clipOf(const std::string& name, float seconds) {
    // At 100 samples per second, a 0.5 s clip is 50 zero samples. The length is what matters to
    // these tests, not the sound.
    Assets::addClip({name, 100, std::vector<float>(static_cast<std::size_t>(seconds * 100), 0)});
    return Assets::clip(name);
}

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        suspender = engine.addSystem(std::make_unique<Suspender>());
        auto owned = std::make_unique<RecordingBackend>(&notes);
        // The bare pointer is taken before the move below hands the backend over; owned is empty
        // afterwards.
        backend = owned.get();
        installAudio(engine, std::move(owned));
        source = engine.world().create("Heli")->AddComponent<AudioSource>();
        source->clip = clipOf("rotor", 1.0f);
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            engine.frame(1.0f / 60.0f);
    }
    // Declared before the engine and so destroyed after it: the backend writes here through a
    // pointer and may still do so while the engine is torn down.
    std::vector<std::string> notes;
    Engine engine;
    Suspender* suspender;
    RecordingBackend* backend;
    AudioSource* source;
};

TEST_F(AudioSourceTest, PlaysInRealTimeEvenWhenGameTimeStandsStill) {
    Time::setTimeScale(0);
    source->Play();
    seconds(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    // 0.5 + 0.6 = 1.1 s runs past the 1 s clip, so a source that does not loop has ended by
    // itself.
    seconds(0.6f);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->Play();
    seconds(2.5f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseResumesWhereItStoodAndStopRewinds) {
    source->Play();
    seconds(0.25f);
    source->Pause();
    // The paused second must not count: 0.25 s before and 0.25 s after it make the 0.5 s expected
    // below.
    seconds(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    source->UnPause();
    seconds(0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    source->Pause();
    // Play on a paused source carries on from where it stood; a restart would put the time back to
    // 0.
    source->Play();  // as the pause menu's resume does
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    source->mute = true;  // muted sources keep playing
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, SwitchingOffStopsAndSwitchingOnPlaysOnAwake) {
    source->Play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(notes, (std::vector<std::string>{"removed Heli"}));
    seconds(0.1f);
    // A disabled source is also left out of the list handed to sync, not just stopped.
    EXPECT_EQ(backend->lastSourceCount, 0u);
    // The fixture never sets playOnAwake, so this depends on its being on by default.
    source->setEnabled(true);  // playOnAwake
    EXPECT_TRUE(source->isPlaying());
    source->playOnAwake = false;
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsReachTheBackendScaledBySourceVolume) {
    source->volume = 0.5f;
    // The backend gets the product of both volumes: 0.5 * 0.5 = 0.25.
    source->PlayOneShot(clipOf("shot", 0.1f), 0.5f);
    EXPECT_EQ(notes, (std::vector<std::string>{"oneshot shot 0.250000"}));
}

TEST_F(AudioSourceTest, ClipAtPointPlaysOnceThereAndRemovesItself) {
    AudioSource* boom = AudioSource::PlayClipAtPoint(clipOf("boom", 0.5f), {1, 2, 3}, 0.8f);
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(boom->spatialBlend, 1);
    EXPECT_TRUE(boom->isPlaying());
    // The temporary source destroys itself, after which boom must not be used; the Ref turns false
    // instead. It holds at 0.4 s and is gone at 0.7 s, either side of the 0.5 s clip.
    Ref<AudioSource> handle(boom);
    seconds(0.4f);
    EXPECT_TRUE(handle);
    seconds(0.3f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.world().find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, SuspendedGameSilencesTheBackendAndFreezesPlayback) {
    source->Play();
    seconds(0.1f);
    float at = source->time();
    suspender->held = true;
    seconds(1);
    EXPECT_FLOAT_EQ(source->time(), at);
    suspender->held = false;
    seconds(0.1f);
    // A second of suspended frames leaves a single note, so the backend hears of changes and not
    // of each frame.
    EXPECT_EQ(notes, (std::vector<std::string>{"suspended", "resumed"}));
    EXPECT_GT(source->time(), at);
}

TEST_F(AudioSourceTest, GroupVolumesAreClampedKeptAndHandedToTheBackend) {
    AudioSystem& audio = *AudioSystem::current();
    EXPECT_EQ(audio.musicVolume(), 1);
    EXPECT_EQ(audio.effectsVolume(), 1);
    audio.setMusicVolume(0.25f);
    // Clamped to 1, which is already the value. The backend is told all the same, hence the two
    // equal notes below, and each note carries both volumes.
    audio.setEffectsVolume(2);
    audio.setMusicVolume(-1);
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_EQ(audio.effectsVolume(), 1);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"volumes 0.250000 1.000000", "volumes 0.250000 1.000000",
                                        "volumes 0.000000 1.000000"}));
}

TEST_F(AudioSourceTest, FirstActiveListenerIsUsed) {
    auto* first = engine.world().create("Music Audio")->AddComponent<AudioListener>();
    auto* second = engine.world().create("Camera")->AddComponent<AudioListener>();
    seconds(0.1f);
    EXPECT_EQ(backend->lastListener, first);
    first->gameObject().SetActive(false);
    // No frame is run in between: current() passes over the inactive object at once.
    EXPECT_EQ(AudioListener::current(), second);
}

}  // namespace
