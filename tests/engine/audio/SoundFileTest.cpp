/*
 * Checks that sound files decode to one channel of float samples and that unusable ones are
 * refused with a message naming the file. SoundFile::load reports success as a bool and fills in
 * an error text, while SoundFile::check returns that text directly, empty when the file is good.
 * Each test runs both on the same file, so the two cannot drift apart. The bad files are mostly
 * made from good fixtures by cutting them short or changing one byte.
 */
#include "engine/audio/SoundFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "tests/support/BadFileCase.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

namespace {

using Bad = testsupport::BadFileCase;

std::string soundFixture(const std::string& file) {
    return std::string(RF_FIXTURE_DIR) + "/assets/sounds/" + file;
}

struct WavCase {
    const char* label;
    const char* file;
    int sampleRate;
    int channels;
    float level;  // every sample, mixed to one channel
};

class WavTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavTest, DecodesToOneChannelAtTheFilesRate) {
    const WavCase& c = GetParam();
    engine::ClipData clip;
    std::string error;
    ASSERT_TRUE(engine::SoundFile::load(soundFixture(c.file), "sound", clip, error)) << error;
    EXPECT_EQ(clip.name, "sound");
    EXPECT_EQ(clip.sampleRate, c.sampleRate);
    ASSERT_EQ(clip.samples.size(), 100u);
    // The tolerance leaves room for coarse formats: one step of an 8 bit sample is 1/128, about
    // 0.008.
    for (float s : clip.samples)
        ASSERT_NEAR(s, c.level, 0.01f);
    engine::SoundFile::Info info;
    EXPECT_EQ(engine::SoundFile::check(soundFixture(c.file), &info), "");
    EXPECT_EQ(info.sampleRate, c.sampleRate);
    // Info reports the channels stored in the file, so the stereo case gives 2 here although its
    // clip holds one value per frame.
    EXPECT_EQ(info.channels, c.channels);
    EXPECT_EQ(info.frames, 100u);
}

INSTANTIATE_TEST_SUITE_P(Cases, WavTest,
                         ::testing::Values(WavCase{"8 bit mono", "mono8.wav", 8000, 1, 0.5f},
                                           WavCase{"16 bit stereo", "stereo16.wav", 11025, 2,
                                                   0.375f},
                                           WavCase{"24 bit mono", "mono24.wav", 22050, 1, -0.5f},
                                           WavCase{"float mono", "float32.wav", 44100, 1, 0.25f}),
                         testsupport::CaseLabel());

TEST(SoundFileTest, DecodesOggVorbis) {
    engine::ClipData clip;
    std::string error;
    ASSERT_TRUE(engine::SoundFile::load(soundFixture("tone.ogg"), "tone", clip, error)) << error;
    EXPECT_EQ(clip.sampleRate, 22050);
    // At 22050 Hz, 0.1 s is 2205 samples. Length and peak are compared loosely because Vorbis is
    // lossy.
    EXPECT_NEAR(clip.length(), 0.1f, 0.005f);
    // A 440 Hz tone at half strength.
    float peak = 0;
    for (float s : clip.samples)
        peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.5f, 0.08f);
    engine::SoundFile::Info info;
    EXPECT_EQ(engine::SoundFile::check(soundFixture("tone.ogg"), &info), "");
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.frames, clip.samples.size());
}

std::string fixtureBytes(const std::string& file) {
    // Binary mode keeps the bytes unchanged on platforms that translate line endings.
    std::ifstream in(soundFixture(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class BadSoundTest : public ::testing::TestWithParam<testsupport::BadFileCase> {};

TEST_P(BadSoundTest, IsAnErrorNamingTheFile) {
    testsupport::TempDir dir;
    const std::string path = GetParam().writeInto(dir);
    engine::ClipData clip;
    std::string error;
    EXPECT_FALSE(engine::SoundFile::load(path, "sound", clip, error));
    GetParam().expectNamed(error, path);
    // The same text must come from check, called here without an Info to fill.
    EXPECT_EQ(engine::SoundFile::check(path), error);
}

std::string withByte(std::string bytes, std::size_t at, char value) {
    // The index is not checked, so it must lie within the bytes. They are passed by value, which
    // leaves the caller's copy alone.
    bytes[at] = value;
    return bytes;
}

// The cuts follow the file layouts. A WAV file with a plain format chunk has 12 bytes of RIFF
// header and 24 of format chunk, so 36 bytes end just before the data chunk; the format code is at
// byte 20, after the 12 byte header and the chunk's 8 byte heading. Forty bytes of an Ogg file end
// inside its first page.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSoundTest,
    ::testing::Values(
        Bad{"missing", "gone.wav", "", "cannot open"},
        Bad{"not a wav", "noise.wav", "RIFX....WAVEjunk", "no RIFF/WAVE header"},
        Bad{"no data chunk", "short.wav", fixtureBytes("mono8.wav").substr(0, 36), "no data chunk"},
        // Format 2 (ADPCM) in the format chunk.
        Bad{"compressed wav", "adpcm.wav", withByte(fixtureBytes("mono8.wav"), 20, 2),
            "unsupported WAV encoding"},
        Bad{"not vorbis", "noise.ogg", "OggS but nothing more", "not an Ogg Vorbis file"},
        Bad{"cut vorbis", "cut.ogg", fixtureBytes("tone.ogg").substr(0, 40),
            "not an Ogg Vorbis file"},
        Bad{"unknown kind", "sound.mp3", "ID3", "not a sound file name"}),
    testsupport::CaseLabel());

}  // namespace
