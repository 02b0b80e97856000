// Ogg Vorbis clips (music) stream from their files through queued buffers.
#include <gtest/gtest.h>

#include "tests/engine/audio/openal/OpenAlLoopback.h"
#include "tests/support/CaseName.h"

namespace engine::loopbacktest {
namespace {

struct StreamCase {
    const char* label;
    std::string path;
};

class OpenAlStreaming : public OpenAlLoopback, public ::testing::WithParamInterface<StreamCase> {};

// An Ogg Vorbis clip streams from its file: heard from the start, without a gap or a click
// where it joins its end to its start, still playing after its length.
TEST_P(OpenAlStreaming, ALoopingOggClipIsHeardAndLoopsSeamlessly) {
    hum->Stop();
    const std::string path = GetParam().path;
    ClipData decoded;
    std::string error;
    ASSERT_TRUE(SoundFile::load(path, "file", decoded, error)) << error;
    AudioSource* music = addSource(engine.world().create("Music Audio"), fileClip(path), 0);
    music->music = true;
    const float length = decoded.length();
    const std::vector<float> heard = play(std::max(2.0f, length + 1.0f));
    // Every quarter second is heard, the seam's too.
    const std::size_t window = kRate / 4;
    for (std::size_t at = kRate / 10; at + window <= heard.size(); at += window)
        ASSERT_GT(rms({heard.begin() + long(at), heard.begin() + long(at + window)}), 0.01f)
            << "silent at " << float(at) / kRate << " s of a " << length << " s loop";
    // Mixed at the loudness ratio gain, no step is larger than the file's own, the seam
    // from its last sample to its first included.
    const float gain = rms(heard) / rms(decoded.samples);
    EXPECT_LT(largestStep(heard, false), 1.25f * gain * largestStep(decoded.samples, true) + 0.01f);
    ClipFiles::clear();
}

INSTANTIATE_TEST_SUITE_P(
    Clips, OpenAlStreaming,
    ::testing::Values(StreamCase{"a tone shorter than a buffer", fixtureSound("tone.ogg")},
                      StreamCase{"the menu music",
                                 std::string(RF_DATA_DIR) + "/sounds/music_menu.ogg"}),
    testsupport::CaseLabel());

TEST_F(OpenAlLoopback, AnOggClipNotLoopingPlaysToItsEndAndAgainOnPlay) {
    hum->Stop();
    AudioSource* once =
        addSource(engine.world().create("Once"), fileClip(fixtureSound("tone.ogg")), 0);
    once->loop = false;
    engine.frame(1.0f / 60);
    EXPECT_GT(rms(backend->render(kRate / 20)), kAudible);
    play(0.3f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_LT(rms(play(0.2f)), kSilent);
    once->Play();
    engine.frame(1.0f / 60);
    EXPECT_GT(rms(backend->render(kRate / 20)), kAudible);
    ClipFiles::clear();
}

}  // namespace
}  // namespace engine::loopbacktest
