/*
 * Feeds hand-built SDL events to an SdlWindow on a virtual X display and checks its active and
 * full-screen state. The events go straight to handle() and not through SDL's queue, so the test
 * alone sets their order; the return value tells whether the window used the event.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlWindow.h"
#include "tests/support/XvfbDisplay.h"

namespace engine {
namespace {

SDL_Event windowEvent(const SdlWindow& window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // The real ID makes the event look addressed to the window under test.
    e.window.windowID = SDL_GetWindowID(window.window());
    e.window.event = what;
    return e;
}

SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

TEST(SdlWindowTest, TheGameHoldsWhileMinimisedOrUnfocusedAndResumesAfter) {
    RF_REQUIRE_DISPLAY();
    // Comes before open(), which needs a display to create its window on.
    testsupport::XvfbDisplay::shared().useInThisProcess();
    SdlWindow window;
    std::string error;
    ASSERT_TRUE(window.open(WindowOptions{"test", 64, 48, false, false, false}, error)) << error;
    EXPECT_TRUE(window.active());
    EXPECT_EQ(window.pixelWidth(), 64);
    struct Step {
        Uint8 event;
        bool active;
    };
    // Steps build on each other: each one flips the state left by the step before, starting from
    // active.
    for (const Step& s :
         {Step{SDL_WINDOWEVENT_FOCUS_LOST, false}, Step{SDL_WINDOWEVENT_FOCUS_GAINED, true},
          Step{SDL_WINDOWEVENT_MINIMIZED, false}, Step{SDL_WINDOWEVENT_RESTORED, true}}) {
        SCOPED_TRACE(int(s.event));
        EXPECT_TRUE(window.handle(windowEvent(window, s.event)));
        EXPECT_EQ(window.active(), s.active);
    }
    // F11 and Alt+Enter switch full screen; a plain Enter is the game's.
    EXPECT_TRUE(window.handle(keyDown(SDLK_F11)));
    EXPECT_TRUE(window.fullscreen());
    // Alt+Enter leaves the full screen that F11 entered, so both keys toggle one state.
    EXPECT_TRUE(window.handle(keyDown(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(window.fullscreen());
    EXPECT_FALSE(window.handle(keyDown(SDLK_RETURN)));
}

}  // namespace
}  // namespace engine
