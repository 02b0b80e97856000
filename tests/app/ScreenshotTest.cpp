#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/Picture.h"

namespace {

using testsupport::lookFixture;
using testsupport::near;
using testsupport::Picture;
using testsupport::runRotorfall;

// True when every channel of c lies between those of a and b, give or take tolerance.
bool between(const std::array<int, 3>& c, const std::array<int, 3>& a, const std::array<int, 3>& b,
             int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (c[i] < std::min(a[i], b[i]) - tolerance || c[i] > std::max(a[i], b[i]) + tolerance)
            return false;
    return true;
}

// True when c's tint (each channel over the brightest) lies between a's and b's, give or take
// tolerance, and nearer a's: a colour between the sky overhead and the haze, at any brightness.
bool tintBetween(const std::array<int, 3>& c, const std::array<int, 3>& a,
                 const std::array<int, 3>& b, float tolerance) {
    const auto tint = [](const std::array<int, 3>& p) {
        const float m = float(std::max({p[0], p[1], p[2], 1}));
        return std::array<float, 3>{p[0] / m, p[1] / m, p[2] / m};
    };
    const auto tc = tint(c), ta = tint(a), tb = tint(b);
    float toA = 0, toB = 0;
    for (int i = 0; i < 3; ++i) {
        if (tc[i] < std::min(ta[i], tb[i]) - tolerance ||
            tc[i] > std::max(ta[i], tb[i]) + tolerance)
            return false;
        toA += std::abs(tc[i] - ta[i]);
        toB += std::abs(tc[i] - tb[i]);
    }
    return toA <= toB;
}

// The fixture scene "Look" at 640x360: sky above the horizon, the sea below it, a sand island
// on the left, a red ship on the right, yellow "AMMO 1498" text in the top-left corner.
class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override { RF_REQUIRE_DISPLAY(); }

    Picture shoot(const std::string& extra = "") {
        const std::string file = dir / "shot.png";
        std::string err;
        const int status =
            runRotorfall(dir,
                         "--data-root '" + lookFixture() +
                             "' --size 640x360 --frames 20 --screenshot '" + file + "' " + extra,
                         err);
        EXPECT_EQ(status, 0) << err;
        return Picture::load(file);
    }

    testsupport::TempDir dir;
};

TEST_F(Screenshot, ShowsSkySeaTerrainMeshesAndOverlayText) {
    const Picture shot = shoot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 360);

    // The scene's sky colour (0.25, 0.55, 0.95) fills the top, away from the text; towards the
    // horizon it pales into the fog's haze (0.6, 0.7, 0.8).
    const std::array<int, 3> sky{64, 140, 242}, haze{153, 178, 204};
    EXPECT_TRUE(near(shot.at(320, 10), sky, 3));
    const auto low = shot.at(600, 100);
    EXPECT_TRUE(between(low, sky, haze, 3));
    EXPECT_GT(low[0], sky[0] + 20);

    // The sea: blue-green, darker than the sky, with waves (not one flat colour).
    const auto sea = shot.at(320, 330);
    EXPECT_GT(sea[2], sea[0] + 40);
    EXPECT_LT(sea[2], sky[2]);
    EXPECT_GT(shot.count(0, 300, 640, 60, [&](const auto& c) { return !near(c, sea, 2); }), 100);

    // The sand island and the red ship.
    EXPECT_GT(
        shot.count(180, 130, 140, 60, [](const auto& c) { return c[0] > 150 && c[0] > c[2] + 40; }),
        2000);
    EXPECT_GT(shot.count(370, 170, 50, 40,
                         [](const auto& c) { return c[0] > 150 && c[1] < 90 && c[2] < 90; }),
              300);

    // The overlay text in yellow.
    EXPECT_GT(shot.count(5, 5, 150, 40,
                         [](const auto& c) { return c[0] > 200 && c[1] > 170 && c[2] < 90; }),
              100);
}

// The game's own scenes after a few seconds: the scene's sky colour at the top, sea or sand at
// the bottom, and on the maps the ammunition counters drawn where their screen texts sit.
TEST_F(Screenshot, TheMainMenuAndTheMapsShowSkyGroundAndCounters) {
    struct Case {
        const char* scene;
        bool sea;       // the bottom is sea (blue), else sand (warm)
        bool counters;  // the gun counter is on screen
    };
    for (const Case& c :
         {Case{"main menu", true, false}, Case{"Sea", true, true}, Case{"Desert", false, true}}) {
        SCOPED_TRACE(c.scene);
        const std::string file = dir / "scene.png", dump = dir / "scene.json";
        std::string err;
        ASSERT_EQ(runRotorfall(dir,
                               std::string("--scene '") + c.scene + "' --frames 90 --screenshot '" +
                                   file + "' --dump '" + dump + "'",
                               err),
                  0)
            << err;
        const Picture shot = Picture::load(file);
        ASSERT_EQ(shot.width, 1280);
        const nlohmann::json state = nlohmann::json::parse(std::ifstream(dump));

        // The sky fades from its colour overhead to the haze at the horizon: the fog's colour,
        // or without fog the sky colour paled by 40 % towards white.
        std::array<int, 3> sky{}, horizon{};
        for (const auto& object : state["objects"]) {
            if (object["components"].contains("RenderSettings")) {
                const auto& look = object["components"]["RenderSettings"];
                for (int i = 0; i < 3; ++i) {
                    const double overhead = look["skyColor"][i].get<double>();
                    sky[i] = int(std::lround(overhead * 255));
                    horizon[i] = int(
                        std::lround((look["fog"].get<bool>() ? look["fogColor"][i].get<double>()
                                                             : overhead + (1 - overhead) * 0.4) *
                                    255));
                }
            }
        }
        // The top, some way above the horizon, is the sky's tint or on its way there from the
        // haze (its menus may lay a dark veil over the view).
        const auto top = shot.at(640, 2);
        EXPECT_TRUE(tintBetween(top, sky, horizon, 0.06f))
            << top[0] << " " << top[1] << " " << top[2] << " against the sky " << sky[0] << " "
            << sky[1] << " " << sky[2] << " over the haze " << horizon[0] << " " << horizon[1]
            << " " << horizon[2];
        EXPECT_GT(shot.count(0, 0, 1280, 720, [&](const auto& p) { return !near(p, top, 20); }),
                  100000);
        // Beside the banner, which sits at the bottom centre from the first request on.
        const auto ground = shot.at(400, 715);
        if (c.sea)
            EXPECT_GT(ground[2], ground[0] + 30);
        else
            EXPECT_GT(ground[0], ground[2] + 20);

        if (!c.counters)
            continue;
        const std::string bullets = std::to_string(state["game"]["c_bulletCount"].get<int>());
        bool found = false;
        for (const auto& object : state["objects"]) {
            const auto& components = object["components"];
            if (!components.contains("ScreenText") || components["ScreenText"]["text"] != bullets)
                continue;
            found = true;
            const auto& at = components["ScreenText"]["pixelOffset"];
            const int x = at[0].get<int>(), y = 720 - at[1].get<int>();
            // Text and its shadow stand out from the sky behind them.
            EXPECT_GT(shot.count(x, y, 60, 24, [&](const auto& p) { return !near(p, top, 40); }),
                      60);
        }
        EXPECT_TRUE(found) << "no screen text shows the gun counter " << bullets;
    }
}

TEST_F(Screenshot, AHeadlessRunSaysItSavesNone) {
    std::string err;
    const std::string file = dir / "none.png";
    EXPECT_EQ(runRotorfall(dir,
                           "--headless --frames 1 --data-root '" + lookFixture() +
                               "' --screenshot '" + file + "'",
                           err),
              0);
    EXPECT_NE(err.find("no screenshot is saved"), std::string::npos) << err;
    EXPECT_FALSE(std::ifstream(file).good());
}

TEST_F(Screenshot, AnUnwritableFileIsAnError) {
    std::string err;
    EXPECT_EQ(runRotorfall(dir,
                           "--frames 1 --data-root '" + lookFixture() + "' --screenshot '" +
                               dir.path() + "/no/such/dir/shot.png'",
                           err),
              2);
    EXPECT_NE(err.find("cannot write the screenshot"), std::string::npos) << err;
}

}  // namespace
