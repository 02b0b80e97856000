// On every shipped sea map the gunship's gun, fired at the sea ahead, splashes on the surface.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/BinaryRunTest.h"
#include "tests/support/CaseName.h"

namespace {

using testsupport::BinaryRunTest;

// The parameter is the scene name passed to --scene.
class SeaSplash : public BinaryRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SeaSplash, GunRoundsFiredAtTheSeaSplashOnItsSurface) {
    const std::string splash = "/objects/WaterSplash(Clone)/position";
    // Zone 2 is held for half a second, and a count below 1500 shows that rounds left the gun.
    // Index 1 of the splash position is its height, which must be within 0.01 of 0; index 2 must
    // be positive, ahead of the start.
    const std::string script =
        "store FirstRun 1\nframes 2\nclick \"UI Root/Start\"\nseconds 2\n"
        "zone 2 down\nseconds 0.5\nzone 2 up\n"
        "expect /game/c_bulletCount < 1500\n"
        "expect " +
        splash + "/1 > -0.01\nexpect " + splash + "/1 < 0.01\nexpect " + splash + "/2 > 0\n";
    Result r = run("--headless --ads scripted --data-root '" + std::string(RF_DATA_DIR) +
                   "' --scene '" + GetParam() + "' --script '" + writeScript(script) + "'");
    // The script's own expectations are judged through the exit status alone.
    EXPECT_EQ(r.status, 0) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Maps, SeaSplash,
                         ::testing::Values("Sea", "Sea 1", "Sea 2", "DarkOcean", "DarkOcean 1"),
                         [](const auto& info) { return testsupport::caseName(info.param); });

}  // namespace
