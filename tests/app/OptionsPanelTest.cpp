/*
 * Drives the options panel through scripted clicks and lets the script's own expect lines compare
 * the store and the displayed texts. A case is one script joined from store writes, the shared
 * opening of the panel, clicks and checks, and the test itself looks just at the exit status. Two
 * further tests cover the way back to the main menu and the survival of settings from one run to
 * the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BinaryRunTest.h"

namespace {

using testsupport::BinaryRunTest;

// The main menu tapped into, then its options panel opened and come to rest.
const std::string kOpenOptions =
    "store FirstRun 1\nframes 2\nclick \"UI Root/Start\"\nframes 30\n"
    "click \"MainMenu/Options\"\nseconds 3\n"
    "expect \"/objects/Options/position/0\" > -5\nexpect \"/objects/Options/position/0\" < 5\n"
    "expect \"/objects/MainMenu/position/0\" < -1000\n";

// Builds one expect line on a value text. The object path is a single key of the document, so its
// slashes are written ~1, the JSON Pointer escape: row Music addresses the key
// "Options/Music/Value".
std::string shown(const std::string& row, const std::string& text) {
    return "expect \"/objects/Options~1" + row + "~1Value/components/UIText/text\" == \"" + text +
           "\"\n";
}

// Puts a frame after each click, so that repeated presses of one button fall in separate frames.
// Zero times gives an empty string, which adds nothing to a script.
std::string clicks(const std::string& button, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i)
        lines += "click \"Options/" + button + "\"\nframes 1\n";
    return lines;
}

/// Runs the game binary on the shipped data, headless.
class OptionsPanel : public BinaryRunTest {
  protected:
    Result play(const std::string& script) {
        return run("--headless --dt 0.05 --scene 'main menu' --data-root '" +
                   std::string(RF_DATA_DIR) + "' --script '" + writeScript(script) + "'");
    }
};

/// What the player does on the panel, and what the store and the panel then hold.
struct OptionsCase {
    const char* name;
    std::string before;  // store writes before the menu starts
    std::string steps;   // clicks on the open panel
    std::string checks;
};

class OptionsPanelCase : public OptionsPanel, public ::testing::WithParamInterface<OptionsCase> {};

// The order of the parts matters: stored values must be in place before the panel opens, and the
// checks must follow the clicks.
TEST_P(OptionsPanelCase, StoresWhatThePlayerSets) {
    const OptionsCase& c = GetParam();
    const Result r = play(c.before + kOpenOptions + c.steps + c.checks);
    EXPECT_EQ(r.status, 0) << r.err;
}

// Volumes and tilt move by 10 a click, so three clicks take music from 100 to 70. The limit cases
// click past the end: effects reach 0 after ten of twelve clicks, tilt reaches 200 after ten of
// fifteen. In the out-of-range case a stored 250 counts as 100, so one click down stores 90, not
// 240.
const OptionsCase kOptionsCases[] = {
    {"AFreshInstallShowsTheDefaults", "", "",
     shown("Music", "100 %") + shown("Effects", "100 %") + shown("Quality", "Medium") +
         shown("Tilt", "100 %") + shown("Invert", "Off")},
    {"MusicDownThreeSteps", "", clicks("Music/Less", 3),
     "expect /store/MusicVolume == 70\n" + shown("Music", "70 %")},
    {"EffectsStopAtSilence", "", clicks("Effects/Less", 12),
     "expect /store/EffectsVolume == 0\n" + shown("Effects", "0 %")},
    {"QualityStopsAtHigh", "", clicks("Quality/More", 3),
     "expect /store/GraphicsQuality == 2\n" + shown("Quality", "High")},
    {"TiltSensitivityStopsAtTwice", "", clicks("Tilt/More", 15),
     "expect /store/TiltSensitivity == 200\n" + shown("Tilt", "200 %")},
    {"InvertSwitchesOnAndOff", "", clicks("Invert/Switch", 1),
     "expect /store/TiltInvert == 1\n" + shown("Invert", "On") + clicks("Invert/Switch", 1) +
         "expect /store/TiltInvert == 0\n" + shown("Invert", "Off")},
    // A value beyond its range (an older build, a hand-edited store) reads as the nearer end.
    {"AStoredValueOutOfRangeReadsAsItsEnd",
     "store MusicVolume 250\nstore GraphicsQuality -4\nstore TiltSensitivity 5\n",
     clicks("Music/Less", 1),
     shown("Quality", "Low") + shown("Tilt", "50 %") + "expect /store/MusicVolume == 90\n"},
    // The specified switches keep their own keys.
    {"TheSoundAndMusicKeysAreLeftAlone", "store Sound 0\nstore Music 0\n",
     clicks("Music/Less", 1) + clicks("Effects/Less", 1),
     "expect /store/Sound == 0\nexpect /store/Music == 0\nexpect /store/MusicVolume == 90\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OptionsPanelCase, ::testing::ValuesIn(kOptionsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Positions show that the panels have changed places; the click on Play then proves that the
// returned menu still takes input.
TEST_F(OptionsPanel, BackReturnsToTheMainMenu) {
    const Result r =
        play(kOpenOptions +
             "click \"Options/Back\"\nseconds 3\n"
             "expect \"/objects/MainMenu/position/0\" > -5\n"
             "expect \"/objects/Options/position/0\" > 1000\n"
             "expect /frontend/currentState == 0\n"
             "click \"MainMenu/Play\"\nseconds 4\nexpect /frontend/currentState == 2\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

// The second script writes no setting but FirstRun, so what it shows comes from the first run: 100
// - 2 * 10 = 80, 100 - 3 * 10 = 70, and Medium one step down is Low.
TEST_F(OptionsPanel, TheSettingsAreKeptForTheNextRun) {
    Result first = play(kOpenOptions + clicks("Music/Less", 2) + clicks("Tilt/Less", 3) +
                        clicks("Quality/Less", 1));
    ASSERT_EQ(first.status, 0) << first.err;
    Result second = play(kOpenOptions + shown("Music", "80 %") + shown("Tilt", "70 %") +
                         shown("Quality", "Low"));
    EXPECT_EQ(second.status, 0) << second.err;
}

}  // namespace
