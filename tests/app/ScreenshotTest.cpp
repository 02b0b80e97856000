#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/Picture.h"

namespace apptest {
namespace {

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

    engine::test::TempDir dir;
};

TEST_F(Screenshot, ShowsSkySeaTerrainMeshesAndOverlayText) {
    const Picture shot = shoot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 360);

    // The scene's sky colour (0.25, 0.55, 0.95) fills the top, away from the text.
    const std::array<int, 3> sky{64, 140, 242};
    EXPECT_TRUE(near(shot.at(320, 10), sky, 3));
    EXPECT_TRUE(near(shot.at(600, 80), sky, 3));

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

        std::array<int, 3> sky{};
        for (const auto& object : state["objects"]) {
            if (object["components"].contains("RenderSettings")) {
                const auto& color = object["components"]["RenderSettings"]["skyColor"];
                for (int i = 0; i < 3; ++i)
                    sky[i] = int(std::lround(color[i].get<double>() * 255));
            }
        }
        // The scene's sky at the top (its menus may lay a dark veil over the view).
        const auto top = shot.at(640, 2);
        EXPECT_TRUE(sameTint(top, sky, 0.06f))
            << top[0] << " " << top[1] << " " << top[2] << " against the sky " << sky[0] << " "
            << sky[1] << " " << sky[2];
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
}  // namespace apptest
