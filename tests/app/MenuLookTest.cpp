/*
 * Starts the game binary with a short script, parses the state it dumps and checks the overlay
 * entries in it. One test looks at text: the ad service's status line must exist on its object yet
 * appear nowhere in the overlay. The parameterised test looks at pictures: each table row gives a
 * script, an object and the texture expected for it. Scripts grow by appending, so a deeper screen
 * is reached by replaying the clicks of the earlier ones from a new start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/BinaryRunTest.h"

namespace {

using testsupport::BinaryRunTest;

/// Runs the game binary on the shipped data, headless, with the simulated ad service, and
/// reads the state document at the end.
class MenuLook : public BinaryRunTest {
  protected:
    // A non-zero exit yields a null document instead of a parse of partial output. EXPECT_EQ does
    // not end the test, so callers must check is_null() before reading a key.
    nlohmann::json play(const std::string& script) {
        const Result r =
            run("--headless --dt 0.05 --scene 'main menu' --data-root '" +
                std::string(RF_DATA_DIR) + "' --script '" + writeScript(script) + "' --dump -");
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json();
    }

    /// The picture an object's drawing shows ("" when it draws none).
    static std::string pictureOf(const nlohmann::json& state, const std::string& object) {
        for (const auto& e : state.at("overlay")) {
            // Entries without a texture are passed over, so a caption listed ahead of the picture
            // does not hide it; the first textured entry wins.
            if (e.at("object") == object && e.contains("texture"))
                return e.at("texture");
        }
        return "";
    }
};

const std::string kMenu = "store FirstRun 1\nframes 2\nclick \"UI Root/Start\"\nseconds 6\n";

TEST_F(MenuLook, TheAdServiceLineIsKeptButNeverDrawn) {
    const nlohmann::json state = play(kMenu);
    ASSERT_FALSE(state.is_null());
    // The ad service is up and the reward line says so, off screen.
    EXPECT_EQ(state.at("store").at("OrvikInitialized"), 1);
    EXPECT_EQ(state.at("objects").at("Reward/Result").at("components").at("UIText").at("text"),
              "Sdk Initialized");
    for (const auto& e : state.at("overlay")) {
        // A drawing without text reads as "" and passes both checks.
        const std::string text = e.value("text", "");
        EXPECT_EQ(text.find("Sdk Initialized"), std::string::npos) << e.dump();
        EXPECT_NE(text, "Loaded") << e.dump();
    }
}

/// A drawing of the shipped screens and the picture it shows.
struct PictureCase {
    const char* name;
    std::string script;
    std::string object, picture;
};

class MenuPicture : public MenuLook, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(MenuPicture, IsDrawnWithItsPicture) {
    const PictureCase& c = GetParam();
    const nlohmann::json state = play(c.script);
    ASSERT_FALSE(state.is_null());
    EXPECT_EQ(pictureOf(state, c.object), c.picture);
}

// Built from kMenu during static initialisation, which runs in order of definition here, so these
// strings must stay below it and above the table.
const std::string kSelection = kMenu + "click \"MainMenu/Play\"\nseconds 4\n";
const std::string kFlight = kSelection +
                            "click \"SelectLevel/Maps/Sea\"\nseconds 2\n"
                            "click \"Mission1Briefing/Start 1\"\nframes 5\nseconds 4\n"
                            "click \"UI Root/Start\"\nseconds 3\n";

const PictureCase kPictureCases[] = {
    {"TitleEmblem", kMenu, "Title Logo/Emblem", "logo"},
    {"SoundSwitchFace", kMenu, "MainMenu/Switches/On", "sound_on"},
    {"MusicSwitchFace", kMenu, "MainMenu/Switches/MusicOn", "music_on"},
    {"SeaCard", kSelection, "SelectLevel/Maps/Sea", "card_sea"},
    {"DarkOceanTwoCard", kSelection, "SelectLevel/Maps/DarkOcean 1", "card_darkocean_1"},
    {"LockOnTheSnowCard", kSelection, "SelectLevel/Maps/img2/Lock", "lock"},
    {"BriefingPicture", kSelection + "click \"SelectLevel/Maps/Desert\"\nseconds 2\n",
     "Mission2Briefing/Picture", "card_desert"},
    {"PauseIcon", kFlight, "UI Root/Buttons/Pause", "pause_button"},
    {"GunIcon", kFlight, "GUI/BulletTextIcon", "icon_gun"},
    {"GuidedMissileIcon", kFlight, "GUI/GuideTextIcon", "icon_guided"},
};

// The row's name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, MenuPicture, ::testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
