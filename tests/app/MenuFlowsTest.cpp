#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BinaryRunTest.h"
#include "tests/support/RawSettings.h"

namespace {

using nlohmann::json;
using testsupport::BinaryRunTest;

/// The main menu of the game's own scenes as a player meets it: the stored settings, the
/// selection and its lock images, the switches, the exit dialog and the ads, driven headless by
/// the scripts of tests/fixtures/e2e.
class MenuFlows : public BinaryRunTest {
  protected:
    static std::string text(const std::string& name) {
        std::ifstream in(std::string(RF_FIXTURE_DIR) + "/e2e/" + name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// Runs script text on the game data with scripted ads (no interstitial covers the menus).
    Result play(const std::string& script, const std::string& options = "") {
        return run("--headless --dt 0.05 --ads scripted --data-root '" + std::string(RF_DATA_DIR) +
                   "' " + options + " --script '" + writeScript(script) + "'");
    }
    /// The settings database the runs of this test share.
    std::string database() {
        std::filesystem::create_directories(dir / "store");
        return dir / "store/settings.db";
    }
    /// The state document written by a "dump" line of a script.
    json dumped() { return json::parse(std::ifstream(dir / "state.json")); }
    std::string dumpLine() { return "dump \"" + std::string(dir / "state.json") + "\"\n"; }
    /// Error lines of a run's standard error that contain needle.
    static int linesWith(const std::string& err, const std::string& needle) {
        std::istringstream lines(err);
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(needle) != std::string::npos ? 1 : 0;
        return count;
    }
};

/// The map buttons of the selection: object name and map number.
struct MapButton {
    const char* name;
    int map;
};
constexpr MapButton kMapButtons[] = {{"Sea", 1},   {"Desert", 2},    {"ArabianCity", 3},
                                     {"Snow", 4},  {"DarkOcean", 5}, {"Desert 1", 6},
                                     {"Sea 2", 6}, {"Snow 1", 6},    {"DarkOcean 1", 6}};

/// Script lines that press every map button of the selection and check that exactly the maps up
/// to maxLevel open their briefing (the back key returns to the selection).
std::string pressEveryMap(int maxLevel) {
    std::string lines;
    for (const MapButton& button : kMapButtons) {
        const bool opens = button.map <= maxLevel;
        lines += std::string("click \"SelectLevel/Maps/") + button.name + "\"\nframes 1\n" +
                 "expect /frontend/currentState == " + (opens ? "8" : "2") + "\n";
        if (opens)
            lines += "key back\nframes 2\nexpect /frontend/currentState == 2\n";
    }
    return lines;
}

TEST_F(MenuFlows, MusicSwitchedOffStaysOffAfterARestartInAMissionAndBackInTheMenu) {
    Result first = play(text("music_off.txt"));
    ASSERT_EQ(first.status, 0) << first.err;
    Result second = play(text("music_restart.txt"));
    EXPECT_EQ(second.status, 0) << second.err;
}

TEST_F(MenuFlows, AClearOfAMapEnteredDirectlyKeepsTheStoredProgress) {
    Result r = play(text("direct_clear.txt"), "--scene Sea");
    EXPECT_EQ(r.status, 0) << r.err;
}

/// A value another program or an older version left under "MaxLevel", and the progress the
/// main menu should make of it.
struct BadProgress {
    const char* name;
    const char* literal;  // SQL value
    int maxLevel;         // the progress the menu opens maps by
};

void PrintTo(const BadProgress& c, std::ostream* out) {
    *out << c.name;
}

class BadStoredProgress : public MenuFlows, public ::testing::WithParamInterface<BadProgress> {};

TEST_P(BadStoredProgress, IsReportedOnceAndTheMenuOpensTheRightMaps) {
    const BadProgress& c = GetParam();
    testsupport::RawSettings(database()).put("MaxLevel", c.literal);
    // The selection, a mission and the main menu again: the store is read at every start.
    Result r =
        play(text("selection.txt") + "expect /engine/maxLevel == " + std::to_string(c.maxLevel) +
             "\n" + pressEveryMap(c.maxLevel) +
             "click \"SelectLevel/Maps/Sea\"\nframes 1\n"
             "click \"Mission1Briefing/Start 1\"\nframes 3\nexpect /scene/name == \"Sea\"\n"
             "click \"UI Root/Start\"\nseconds 2\nclick \"UI Root/Buttons/Pause\"\n"
             "frames 1\nclick \"UI Root/Camera/Pause/Menu\"\nframes 3\n"
             "expect /scene/name == \"main menu\"\nexpect /engine/maxLevel == " +
             std::to_string(c.maxLevel) + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(linesWith(r.err, "\"MaxLevel\""), 1) << r.err;
    EXPECT_EQ(linesWith(r.err, "error"), linesWith(r.err, "MaxLevel")) << "nothing else";
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadStoredProgress,
    ::testing::Values(BadProgress{"WholeReal", "7.0", 7}, BadProgress{"NumberText", "'7'", 7},
                      BadProgress{"FractionalReal", "7.5", 3}, BadProgress{"Words", "'seven'", 3},
                      BadProgress{"Huge", "99999999999", 3}, BadProgress{"Blob", "x'07'", 3},
                      BadProgress{"Zero", "0", 3}, BadProgress{"Negative", "-3", 3},
                      BadProgress{"Lowest", "-2147483648", 3},
                      BadProgress{"Highest", "2147483647", 31}),
    [](const auto& info) { return std::string(info.param.name); });

/// The lock images of the selection at one progress level.
class LockImages : public MenuFlows, public ::testing::WithParamInterface<int> {};

/// True when rectangle inner lies inside outer (x, y, width, height).
bool inside(const json& inner, const json& outer) {
    const auto v = [](const json& r, int i) { return r.at(i).get<double>(); };
    return v(inner, 0) >= v(outer, 0) && v(inner, 1) >= v(outer, 1) &&
           v(inner, 0) + v(inner, 2) <= v(outer, 0) + v(outer, 2) &&
           v(inner, 1) + v(inner, 3) <= v(outer, 1) + v(outer, 3);
}

TEST_P(LockImages, ShowALockOverExactlyTheMapsThatStayClosed) {
    const int maxLevel = GetParam();
    // The fresh install stores its own first progress.
    const std::string store =
        maxLevel == 3 ? "" : "store MaxLevel " + std::to_string(maxLevel) + "\n";
    Result r = play(store + text("selection.txt") + dumpLine() + pressEveryMap(maxLevel));
    ASSERT_EQ(r.status, 0) << r.err;
    const json objects = dumped().at("objects");

    const std::string maps = "SelectLevel/Maps/";
    // Shown: the object and every parent up to the map group are active.
    const auto shown = [&](std::string path) {
        for (; path.size() > maps.size(); path = path.substr(0, path.rfind('/'))) {
            if (!objects.at(path).at("active").get<bool>())
                return false;
        }
        return true;
    };
    std::map<std::string, json> buttons;  // map button name -> its rectangle
    for (const MapButton& button : kMapButtons)
        buttons[button.name] =
            objects.at(maps + button.name).at("/components/UIButton/rect"_json_pointer);
    std::map<std::string, bool> locked;
    for (const auto& [path, object] : objects.items()) {
        const json& components = object.at("components");
        if (path.rfind(maps, 0) != 0 || !components.contains("UIImage"))
            continue;
        // A card's own pictures (its name strip) are part of the button, not lock images.
        const bool onCard = std::any_of(
            std::begin(kMapButtons), std::end(kMapButtons),
            [&](const MapButton& b) { return path.rfind(maps + b.name + "/", 0) == 0; });
        if (onCard)
            continue;
        const json rect = components.at("UIImage").at("rect");
        std::string over;
        for (const auto& [name, buttonRect] : buttons) {
            if (inside(rect, buttonRect))
                over = name;
        }
        EXPECT_NE(over, "") << path << " is a lock image over no map button";
        if (shown(path))
            locked[over] = true;
    }
    for (const MapButton& button : kMapButtons) {
        EXPECT_EQ(locked[button.name], button.map > maxLevel)
            << button.name << " (map " << button.map << ") at progress " << maxLevel;
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, LockImages, ::testing::Values(3, 4, 5, 6, 7, 31),
                         [](const auto& info) { return "MaxLevel" + std::to_string(info.param); });

TEST_F(MenuFlows, TheBackKeyOpensTheExitDialogOnScreenEveryTime) {
    Result r = play(text("exit_dialog.txt"));
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(MenuFlows, TheTitleLogoComesBackWithTheMainMenu) {
    Result r = play(text("title_logo.txt"));
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(MenuFlows, TheBusyIndicatorOfALevelButtonEndsWithTheSceneLoad) {
    Result r = play(text("busy_indicator.txt"));
    EXPECT_EQ(r.status, 0) << r.err;
}

/// A switch of the main menu: its button, its two faces and its settings key.
struct Switch {
    const char* name;
    const char* onFace;
    const char* offFace;
    const char* key;
};

void PrintTo(const Switch& s, std::ostream* out) {
    *out << s.name;
}

class SwitchFaces : public MenuFlows, public ::testing::WithParamInterface<Switch> {};

TEST_P(SwitchFaces, ShowTheSettingTheSwitchHolds) {
    const Switch& s = GetParam();
    const auto face = [](const char* path, bool active) {
        return std::string("expect \"/objects/MainMenu~1Switches~1") + path +
               "/active\" == " + (active ? "true" : "false") + "\n";
    };
    std::string script = "frames 3\nclick \"UI Root/Start\"\nseconds 2\n" + face(s.onFace, true) +
                         face(s.offFace, false);
    for (const bool on : {false, true}) {
        script += std::string("click \"MainMenu/") + s.name + "\"\nframes 1\n" + "expect /store/" +
                  s.key + " == " + (on ? "1" : "0") + "\n" + face(s.onFace, on) +
                  face(s.offFace, !on);
    }
    Result r = play(script);
    EXPECT_EQ(r.status, 0) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Menu, SwitchFaces,
                         ::testing::Values(Switch{"Sound", "On", "Off", "Sound"},
                                           Switch{"Music", "MusicOn", "MusicOff", "Music"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuFlows, NativeAdsUseTheNativeUnitAndLeaveWithTheMenu) {
    // The simulated ad service loads and shows what is asked for; the main menu's native ad is
    // wanted while the menu is up, and a mission follows.
    Result r = run("--headless --dt 0.05 --data-root '" + std::string(RF_DATA_DIR) +
                   "' --dump - --script '" +
                   writeScript("frames 3\nseconds 5\n"
                               "call AllGUI.PressedPlayMissionBriefing @Mission1Briefing\n"
                               "frames 3\nseconds 10\nexpect /scene/name == \"Sea\"\n") +
                   "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const json state = json::parse(r.out);
    std::string native;
    for (const auto& object : state.at("objects")) {
        if (object.at("components").contains("AdManager"))
            native = object.at("/components/AdManager/_nativeAdUnitsAndroid/0"_json_pointer);
    }
    ASSERT_FALSE(native.empty());
    std::optional<bool> nativeShown;
    for (const auto& call : state.at("ads")) {
        if (!call.contains("unit"))
            continue;
        const std::string unit = call.at("unit");
        EXPECT_NE(unit.find_first_not_of(' '), std::string::npos)
            << "a call with a blank unit: " << call.dump();
        if (unit == native && call.at("call") == "showBanner")
            nativeShown = call.at("show").get<bool>();
    }
    ASSERT_TRUE(nativeShown.has_value()) << "the menu showed its native ad";
    EXPECT_FALSE(*nativeShown) << "the native ad is hidden once the menu is gone";
}

}  // namespace
