/*
 * Checks how synthesized clips get their sound. ClipSynthesizer::provideAll registers the clips,
 * and installAudio gives them their samples when it is handed a device; without one they stay
 * silent at full length. Both tests therefore call provideAll before installAudio, then compare
 * what Assets holds with a fresh ClipSynthesizer::make of the same name.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/registerAudio.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// A device that plays nothing.
class QuietDevice : public AudioBackend {
  public:
    void sync(const std::vector<const AudioSource*>&, const AudioListener*) override {}
    void playOneShot(const AudioSource&, const AudioClip&, float) override {}
    void sourceRemoved(const AudioSource&) override {}
    void setSuspended(bool) override {}
};

bool silent(const AudioClip& clip) {
    // An empty clip passes too, so the first test compares the length separately.
    return std::all_of(clip->samples.begin(), clip->samples.end(), [](float s) { return s == 0; });
}

TEST(ClipSynthesizer, WithoutADeviceClipsAreSilentAtTheirFullLength) {
    ClipSynthesizer::provideAll();
    Engine engine;
    installAudio(engine);
    for (const std::string& name : ClipSynthesizer::names()) {
        ASSERT_TRUE(Assets::hasClip(name)) << name;
        EXPECT_EQ(Assets::clip(name)->samples.size(), ClipSynthesizer::make(name).samples.size())
            << name;
        EXPECT_TRUE(silent(Assets::clip(name))) << name;
    }
}

TEST(ClipSynthesizer, ADeviceGetsTheSoundOfEveryClipNotReplacedSince) {
    ClipSynthesizer::provideAll();
    // This has to follow provideAll, so that it replaces the provided "gun" before the device
    // arrives.
    Assets::addClip({"gun", 100, std::vector<float>(10, 0.5f)});  // a clip from a file
    Engine engine;
    installAudio(engine, std::make_unique<QuietDevice>());
    EXPECT_EQ(Assets::clip("gun")->samples, std::vector<float>(10, 0.5f));
    for (const std::string& name : ClipSynthesizer::names()) {
        if (name != "gun") {
            EXPECT_EQ(Assets::clip(name)->samples, ClipSynthesizer::make(name).samples) << name;
        }
    }
    // The comparison in the loop would also hold between two silent clips; this rules that out for
    // one of them.
    EXPECT_FALSE(silent(Assets::clip("music")));
}

}  // namespace
