#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/BinaryRunTest.h"
#include "tests/support/Picture.h"

// Named, so its helpers stay apart from the other test sources compiled in the same batch.
namespace playerdisplays {

using testsupport::BinaryRunTest;
using testsupport::near;
using testsupport::Picture;
using testsupport::runRotorfall;

/// The opening of a mission as a player starts it: its briefing button in the main menu, then a
/// tap through the start panel.
std::string missionStart(int mission) {
    return "store FirstRun 1\nframes 2\ncall AllGUI.PressedPlayMissionBriefing @Mission" +
           std::to_string(mission) + "Briefing\nframes 3\nclick \"UI Root/Start\"\n";
}

// In the first Desert mission (4) the gunship flies straight ahead into reach of an anti-aircraft
// gun and hovers there until it has been hit a few times.
const std::string kApproachTheGun = "zone 0 down\nseconds 14\nzone 0 up\nseconds 4\n";

/// A rectangle of the overlay: x, y (top-left), width, height in screen pixels.
using Box = std::vector<float>;

/// The gunship's health, hit flash and radar on the game's own map scenes, through the binary.
class PlayerDisplays : public BinaryRunTest {
  protected:
    /// Runs a script on the game data from the main menu; the state at its end.
    nlohmann::json fly(const std::string& script, const std::string& options = "") {
        const Result r =
            run("--headless --dt 0.05 --ads scripted --scene 'main menu' --data-root '" +
                std::string(RF_DATA_DIR) + "' " + options + " --script '" + writeScript(script) +
                "' --dump -");
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
    }
    /// A state written by the script's own dump command.
    nlohmann::json dumped(const std::string& name) const {
        return nlohmann::json::parse(std::ifstream(dir / name));
    }
    /// A script line that writes the state to a file of the test's directory.
    std::string dumpLine(const std::string& name) const {
        return "dump \"" + (dir / name) + "\"\n";
    }

    static const nlohmann::json& component(const nlohmann::json& state, const std::string& path,
                                           const std::string& type) {
        return state.at("objects").at(path).at("components").at(type);
    }
    /// What the last overlay pass drew for an object, in drawing order.
    static std::vector<nlohmann::json> drawn(const nlohmann::json& state,
                                             const std::string& object) {
        std::vector<nlohmann::json> out;
        for (const auto& entry : state.at("overlay"))
            if (entry.at("object") == object)
                out.push_back(entry);
        return out;
    }
    /// The one rectangle drawn for an object (empty when it drew none or several).
    static Box drawnBox(const nlohmann::json& state, const std::string& object) {
        const auto entries = drawn(state, object);
        return entries.size() == 1 ? entries[0].at("rect").get<Box>() : Box{};
    }
    static bool inside(const Box& inner, const Box& outer) {
        return inner[0] >= outer[0] && inner[1] >= outer[1] &&
               inner[0] + inner[2] <= outer[0] + outer[2] &&
               inner[1] + inner[3] <= outer[1] + outer[3];
    }
};

/// A screen size, as --size takes it, with its width and height.
struct ScreenCase {
    const char* size;
    float width, height;
};

const auto kScreens =
    ::testing::Values(ScreenCase{"1280x720", 1280, 720}, ScreenCase{"1920x1080", 1920, 1080},
                      ScreenCase{"800x600", 800, 600}, ScreenCase{"2340x1080", 2340, 1080});

std::string screenName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return std::string("At") + info.param.size;
}

class DisplaysAtSize : public PlayerDisplays, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(DisplaysAtSize, HealthFillIsItsBackgroundTimesTheHealthLeft) {
    const nlohmann::json hit =
        fly(missionStart(4) + "seconds 1\n" + dumpLine("full.json") + kApproachTheGun,
            std::string("--size ") + GetParam().size);
    ASSERT_FALSE(hit.empty());
    const float health = hit.at("game").at("myhealth").get<float>();
    ASSERT_LT(health, 1000) << "the gun has hit the gunship";
    ASSERT_GT(health, 25);

    const nlohmann::json full = dumped("full.json");
    const Box fullFill = drawnBox(full, "GUI/Health/Fill");
    ASSERT_EQ(fullFill.size(), 4u);
    EXPECT_EQ(fullFill, drawnBox(full, "GUI/Health/Background")) << "full health";

    const Box background = drawnBox(hit, "GUI/Health/Background");
    const Box fill = drawnBox(hit, "GUI/Health/Fill");
    ASSERT_EQ(fill.size(), 4u);
    ASSERT_EQ(background.size(), 4u);
    EXPECT_EQ(fill[0], background[0]);
    EXPECT_EQ(fill[1], background[1]);
    EXPECT_EQ(fill[3], background[3]);
    EXPECT_NEAR(fill[2], background[2] * health / 1000, 0.05f);
}

// Near the Desert gun the radar shows it: the background first, blips over it and inside it, the
// compass last; the square lies wholly on screen.
TEST_P(DisplaysAtSize, RadarDrawsBlipsOverItsBackground) {
    const ScreenCase& screen = GetParam();
    const nlohmann::json state =
        fly(missionStart(4) + kApproachTheGun, std::string("--size ") + screen.size);
    ASSERT_FALSE(state.empty());
    const auto radar = drawn(state, "Player");
    ASSERT_GE(radar.size(), 3u) << "background, at least one blip, compass";
    for (const auto& entry : radar)
        EXPECT_EQ(entry.at("component"), "RadarSystem");
    const Box square = radar.front().at("rect").get<Box>();
    EXPECT_EQ(square[2], square[3]);
    EXPECT_TRUE(inside(square, {0, 0, screen.width, screen.height}));
    for (std::size_t i = 1; i + 1 < radar.size(); ++i) {
        const Box blip = radar[i].at("rect").get<Box>();
        EXPECT_LT(blip[2], square[2] / 10) << "entry " << i << " is a blip";
        EXPECT_TRUE(inside(blip, square)) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DisplaysAtSize, kScreens, screenName);

TEST_F(PlayerDisplays, HealthPercentStaysShownInFlightAndFollowsTheHits) {
    struct Case {
        const char* label;
        std::string script;
    };
    for (const Case& c :
         {Case{"five seconds into the first Sea mission", missionStart(1) + "seconds 5\n"},
          Case{"under fire in the first Desert mission", missionStart(4) + kApproachTheGun}}) {
        SCOPED_TRACE(c.label);
        const nlohmann::json state = fly(c.script);
        ASSERT_FALSE(state.empty());
        const int health = static_cast<int>(state.at("game").at("myhealth").get<float>());
        const auto percent = drawn(state, "GUI/Health/Percent");
        ASSERT_EQ(percent.size(), 1u) << "the health percentage is drawn";
        EXPECT_EQ(percent[0].at("text"), std::to_string(health / 10) + "%");
        EXPECT_EQ(drawn(state, "GUI/Health/Fill").size(), 1u);
    }
}

TEST_F(PlayerDisplays, RocketFlashLightsTheScreenEdgesAndFadesOut) {
    const nlohmann::json after =
        fly(missionStart(1) + "seconds 2\ncall HittedGUI.HittedMissile\nframes 1\n" +
            dumpLine("lit.json") + "seconds 1\n" + dumpLine("fading.json") + "seconds 2\n");
    ASSERT_FALSE(after.empty());
    const nlohmann::json lit = dumped("lit.json"), fading = dumped("fading.json");
    const auto& flash = component(lit, "GUI/Hit", "HittedGUI").at("hittedGUI");
    ASSERT_GE(flash.size(), 5u);
    for (const auto& entry : flash) {
        const std::string path = entry.get<std::string>();
        SCOPED_TRACE(path);
        const Box r = drawnBox(lit, path);
        ASSERT_EQ(r.size(), 4u) << "a rocket lights every texture";
        // A strip lies along a screen edge, clear of the crosshair in the middle of the
        // 1280 x 720 screen; only the frame, a picture clear in its own middle, spans the screen.
        const std::string picture = component(lit, path, "ScreenTexture").at("texture");
        if (picture == "hit_frame") {
            EXPECT_EQ(r, (Box{0, 0, 1280, 720}));
        } else {
            const bool onEdge = r[0] <= 0 || r[1] <= 0 || r[0] + r[2] >= 1280 || r[1] + r[3] >= 720;
            const bool overMiddle =
                r[0] < 640 && r[0] + r[2] > 640 && r[1] < 360 && r[1] + r[3] > 360;
            EXPECT_TRUE(onEdge && !overMiddle) << picture;
        }
        EXPECT_NEAR(component(lit, path, "ScreenTexture").at("color")[3].get<float>(), 0.5f, 0.01f);
        EXPECT_NEAR(component(fading, path, "ScreenTexture").at("color")[3].get<float>(), 0.3f,
                    0.02f);
        EXPECT_EQ(drawnBox(fading, path), r) << "still drawn while it fades";
        EXPECT_TRUE(drawn(after, path).empty()) << "gone once faded";
    }
}

// Windowed: the flash after a rocket hit is red at the screen's edges and leaves the middle as
// it was.
TEST_F(PlayerDisplays, RocketFlashIsRedAtTheEdgesOnScreen) {
    RF_REQUIRE_DISPLAY();
    auto shoot = [&](const std::string& name, const std::string& hit) {
        const std::string file = dir / name;
        const std::string script =
            writeScript(missionStart(1) + "frames 30\n" + hit + "frames 2\n");
        std::string err;
        EXPECT_EQ(runRotorfall(dir,
                               "--seed 1 --dt 0.0166667 --data-root '" + std::string(RF_DATA_DIR) +
                                   "' --scene 'main menu' --ads scripted --script '" + script +
                                   "' --screenshot '" + file + "'",
                               err),
                  0)
            << err;
        return Picture::load(file);
    };
    const Picture calm = shoot("calm.png", "");
    const Picture hit = shoot("hit.png", "call HittedGUI.HittedMissile\n");
    ASSERT_EQ(hit.width, 1280);
    ASSERT_EQ(calm.width, 1280);
    auto reddened = [](const std::array<int, 3>& now, const std::array<int, 3>& before) {
        return now[0] - before[0] > 40 && now[0] > now[1] + 60 && now[0] > now[2] + 60;
    };
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{640, 4}, {640, 715}, {4, 360}, {1275, 360}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_TRUE(reddened(hit.at(x, y), calm.at(x, y)));
    }
    // Both runs step the same frame time, so only the flash tells them apart.
    EXPECT_TRUE(near(hit.at(640, 360), calm.at(640, 360), 30)) << "the middle stays clear";
}

}  // namespace playerdisplays
