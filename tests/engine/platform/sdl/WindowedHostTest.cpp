/*
 * Opens a WindowedHost on a virtual X display and checks that the title from WindowOptions reaches
 * both the native window and the first line of the help text.
 */
#include "engine/platform/sdl/WindowedHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/support/XvfbDisplay.h"

namespace engine {
namespace {

TEST(WindowedHostTest, TheTitleNamesTheWindowAndHeadsTheHelpPanel) {
    RF_REQUIRE_DISPLAY();
    testsupport::XvfbDisplay::shared().useInThisProcess();
    WindowedHost host;
    std::string error;
    WindowOptions options;
    options.title = "Rotorfall 1.2.3";
    options.width = 64;
    options.height = 48;
    options.vsync = false;
    ASSERT_TRUE(host.open(options, error)) << error;
    EXPECT_STREQ(SDL_GetWindowTitle(host.window().window()), "Rotorfall 1.2.3");
    // With a start of 0, rfind() can match at the very beginning or not at all, and the newline
    // makes the title the whole first line.
    EXPECT_EQ(host.helpText().rfind("Rotorfall 1.2.3\n", 0), 0u) << host.helpText();
    EXPECT_NE(host.helpText().find("This help: F1"), std::string::npos) << host.helpText();
}

}  // namespace
}  // namespace engine
