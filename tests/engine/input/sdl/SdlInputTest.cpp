/*
 * Checks how SDL events become the engine's input actions. Tests build raw events with small
 * helpers and pass them through feed, which yields zone, pointer and back actions at once. Tilt is
 * different: events only change its state, and frame() reports it when the frame is finished and
 * the tilt has changed. The last test drives TiltMixer directly to settle which tilt source wins.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchZoneLayout.h"
#include "engine/input/sdl/SdlInput.h"

namespace engine {
namespace {

using Kind = InputAction::Kind;

SDL_Event key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event mouse(Uint8 button, int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Feeds SDL events to one SdlInput on a 1280x720 screen and collects the actions.
class SdlInputTest : public ::testing::Test {
  protected:
    // Events are handled in order against the current screen, and held keys and buttons carry over
    // to later calls. No frame is finished here.
    std::vector<InputAction> feed(std::initializer_list<SDL_Event> events) {
        std::vector<InputAction> out;
        for (const SDL_Event& e : events)
            input.handle(e, screen, out);
        return out;
    }
    // Closes a frame of dt seconds. An empty result means that the tilt is the same as last
    // reported.
    std::vector<InputAction> frame(float dt) {
        std::vector<InputAction> out;
        input.finishFrame(dt, out);
        return out;
    }

    SdlInput input;
    // Zones are live at first. Tests may change the scale or the live flag, and the next feed uses
    // the new values.
    InputScreen screen{1280, 720, 1, true};
};

TEST_F(SdlInputTest, ZoneKeysHoldAndReleaseTheirZones) {
    struct Case {
        SDL_Scancode key;
        int zone;
    };
    for (const Case& c : {Case{SDL_SCANCODE_W, TouchZoneLayout::kForward},
                          Case{SDL_SCANCODE_S, TouchZoneLayout::kBackward},
                          Case{SDL_SCANCODE_SPACE, TouchZoneLayout::kGun},
                          Case{SDL_SCANCODE_Q, TouchZoneLayout::kMissile},
                          Case{SDL_SCANCODE_E, TouchZoneLayout::kGuidedMissile}}) {
        SCOPED_TRACE(c.zone);
        // Two presses without a release must give one ZoneDown, or the zone would count as pressed
        // twice and stay held after the single release.
        auto down = feed({key(c.key, true), key(c.key, true)});  // the second is key repeat
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(down[0].kind, Kind::ZoneDown);
        EXPECT_EQ(down[0].zone, c.zone);
        auto up = feed({key(c.key, false)});
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].kind, Kind::ZoneUp);
        EXPECT_EQ(up[0].zone, c.zone);
    }
}

TEST_F(SdlInputTest, AZoneHeldByKeyAndMouseIsReleasedWhenBothLetGo) {
    const Vec2 gun = TouchZoneLayout::zoneCenter(TouchZoneLayout::kGun, 1280, 720);
    // Zone centres count y from the bottom while SDL mouse events count it from the top, hence the
    // flip.
    const int x = int(gun.x), y = 720 - int(gun.y);
    // Key and mouse hold the same zone, so only the first of them reports ZoneDown. Releasing the
    // key is then silent, because the mouse still holds it.
    EXPECT_EQ(feed({key(SDL_SCANCODE_SPACE, true), mouse(SDL_BUTTON_LEFT, x, y, true)}).size(), 1u);
    EXPECT_TRUE(feed({key(SDL_SCANCODE_SPACE, false)}).empty());
    auto up = feed({mouse(SDL_BUTTON_LEFT, x, y, false)});
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].kind, Kind::ZoneUp);
    EXPECT_EQ(up[0].zone, TouchZoneLayout::kGun);
}

TEST_F(SdlInputTest, ClicksOutsideLiveZonesArePointerPressesInPixelsFromTheBottom) {
    struct Case {
        const char* name;
        bool zonesLive;
        float pixelScale;
        Vec2 expected;
    };
    const Vec2 gun = TouchZoneLayout::zoneCenter(TouchZoneLayout::kGun, 1280, 720);
    const int x = int(gun.x), y = 720 - int(gun.y);
    // Mouse positions are scaled to pixels before y is flipped. At scale 2, a click at (100, 50)
    // would arrive as (200, 720 - 100) = (200, 620).
    for (const Case& c : {Case{"no zones on screen", false, 1, Vec2(x, 720 - y)},
                          Case{"high-DPI window", false, 2, Vec2(2 * x, 720 - 2 * y)}}) {
        SCOPED_TRACE(c.name);
        screen.zonesLive = c.zonesLive;
        screen.pixelScale = c.pixelScale;
        auto out = feed({mouse(SDL_BUTTON_LEFT, x, y, true), mouse(SDL_BUTTON_LEFT, x, y, false)});
        // Press and release together give one action. The menu click below shows that it comes
        // with the press, as no release is fed there.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, Kind::Pointer);
        EXPECT_EQ(out[0].point, c.expected);
    }
    // Restores live zones, so the next click becomes a pointer press because of where it lands and
    // not because zones are off.
    screen = InputScreen{1280, 720, 1, true};
    auto menu = feed({mouse(SDL_BUTTON_LEFT, 640, 100, true)});  // above every zone
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].kind, Kind::Pointer);
}

TEST_F(SdlInputTest, TheBackKeyActsOnRelease) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        // Pressing alone must stay silent, or one keystroke would go back twice.
        EXPECT_TRUE(feed({key(code, true)}).empty());
        auto up = feed({key(code, false)});
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].kind, Kind::Back);
    }
}

TEST_F(SdlInputTest, ArrowKeysEaseTheTiltInAndOut) {
    EXPECT_TRUE(frame(0.1f).empty());  // level: nothing to say
    feed({key(SDL_SCANCODE_RIGHT, true), key(SDL_SCANCODE_UP, true)});
    // Half tilt is reached after 0.125 seconds. The next 0.2 seconds bring the total to 0.325, by
    // which time the tilt is full, as the silent frame after it shows.
    auto half = frame(0.125f);
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0].kind, Kind::Tilt);
    EXPECT_NEAR(half[0].tilt.x, TiltMixer::kSideways / 2, 1e-6);
    EXPECT_NEAR(half[0].tilt.y, TiltMixer::kForward / 2, 1e-6);
    EXPECT_EQ(half[0].tilt.z, -1.0f);
    ASSERT_EQ(frame(0.2f).size(), 1u);
    EXPECT_TRUE(frame(0.1f).empty());  // held at full tilt: unchanged
    feed({key(SDL_SCANCODE_RIGHT, false), key(SDL_SCANCODE_UP, false)});
    // One second is ample for easing back, so a single frame ends exactly level.
    auto level = frame(1.0f);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].tilt, Vec3(0, 0, -1));
}

TEST_F(SdlInputTest, DraggingWithTheRightButtonTilts) {
    // A quarter of the 720 pixel height is 180, so dragging 90 pixels to the right gives 90 / 180
    // = 0.5 of the sideways tilt.
    feed({mouse(SDL_BUTTON_RIGHT, 640, 360, true), motion(640 + 90, 360)});
    auto out = frame(0.016f);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].tilt.x, TiltMixer::kSideways * 0.5f,
                1e-5);  // half of a quarter screen height
    EXPECT_NEAR(out[0].tilt.y, 0, 1e-6);
    feed({mouse(SDL_BUTTON_RIGHT, 730, 360, false)});
    // Letting go levels the tilt within one short frame; unlike the arrow keys, the drag does not
    // ease out.
    EXPECT_EQ(frame(0.016f).at(0).tilt, Vec3(0, 0, -1));
}

TEST(TiltMixerTest, TheAccelerometerWinsThenStickDragAndKeys) {
    struct Case {
        const char* name;
        std::optional<Vec3> sensor;
        Vec2 stick;
        std::optional<Vec2> drag;
        Vec3 expected;
    };
    const float sx = TiltMixer::kSideways, fy = TiltMixer::kForward;
    const Vec3 sensor(0.3f, -0.2f, -0.9f);
    // Each case gives up one more source than the one before or leaves it at rest. A stick at 0.1
    // counts as resting, and a drag of zero gives way just as a missing one does.
    for (const Case& c : {
             Case{"sensor over everything", sensor, Vec2(1, 0), Vec2(0, 1), sensor},
             Case{"stick over drag and keys", {}, Vec2(-1, 0.5f), Vec2(0, 1), {-sx, fy / 2, -1}},
             Case{
                 "stick at rest gives way to the drag", {}, Vec2(0.1f, 0), Vec2(0, 1), {0, fy, -1}},
             Case{"a drag at rest gives way to the keys", {}, Vec2(0), Vec2(0), {sx, 0, -1}},
             Case{"keys", {}, Vec2(0), {}, {sx, 0, -1}},
         }) {
        SCOPED_TRACE(c.name);
        TiltMixer mixer;
        mixer.setKeys(1, 0);
        // The keys are at full sideways tilt in every case, so a source that wrongly gives way
        // shows up as sx.
        mixer.update(1.0f);  // keys at full tilt
        mixer.setSensor(c.sensor);
        mixer.setStick(c.stick);
        mixer.setDrag(c.drag);
        // A step of zero seconds reads the mix without easing the keys any further.
        const Vec3 tilt = mixer.update(0);
        EXPECT_NEAR(tilt.x, c.expected.x, 1e-6);
        EXPECT_NEAR(tilt.y, c.expected.y, 1e-6);
        EXPECT_NEAR(tilt.z, c.expected.z, 1e-6);
    }
}

}  // namespace
}  // namespace engine
