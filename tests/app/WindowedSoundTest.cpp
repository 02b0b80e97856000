// A windowed run on the shipped data is heard: OpenAL Soft's wave writer stands in for the sound
// card and records what the game plays into a file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/audio/SoundFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/Picture.h"
#include "tests/support/XvfbDisplay.h"

namespace {

struct HeardCase {
    const char* label;
    const char* scene;
    const char* script;
};

class WindowedSound : public ::testing::TestWithParam<HeardCase> {
  protected:
    void SetUp() override { RF_REQUIRE_DISPLAY(); }

    // Runs the scene windowed with the script; the mono mix of what it played.
    engine::ClipData record(const HeardCase& c) {
        const std::string wave = dir / "heard.wav";
        const std::string config = dir / "alsoft.conf";
        std::ofstream(config) << "[general]\ndrivers=wave\n[wave]\nfile=" << wave << "\n";
        const std::string script = dir / "script.txt";
        std::ofstream(script) << c.script;
        const std::string command =
            "ALSOFT_CONF='" + config + "' DISPLAY=" + testsupport::XvfbDisplay::shared().name() +
            " '" + RF_BINARY + "' --data-dir '" + dir.path() + "/store' --data-root '" +
            RF_DATA_DIR + "' --scene '" + c.scene + "' --script '" + script +
            "' </dev/null >/dev/null 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        engine::ClipData heard;
        std::string error;
        EXPECT_TRUE(engine::SoundFile::load(wave, "heard", heard, error)) << error;
        return heard;
    }

    testsupport::TempDir dir;
};

TEST_P(WindowedSound, EveryHalfSecondIsHeard) {
    const engine::ClipData heard = record(GetParam());
    const std::size_t window = std::size_t(heard.sampleRate / 2);
    ASSERT_GE(heard.samples.size(), 4 * window);
    // From the first half second on (the scene's start), no half second is silent.
    for (std::size_t at = window; at + window <= heard.samples.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += double(heard.samples[i]) * heard.samples[i];
        EXPECT_GT(std::sqrt(sum / double(window)), 0.005)
            << "silent at " << double(at) / heard.sampleRate << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WindowedSound,
    ::testing::Values(HeardCase{"the main menu music", "main menu", "seconds 3\n"},
                      HeardCase{"a mission with the gun firing", "Sea",
                                "store FirstRun 1\nframes 2\nclick \"UI Root/Start\"\n"
                                "zone 2 down\nseconds 3\nzone 2 up\n"}),
    testsupport::CaseLabel());

}  // namespace
