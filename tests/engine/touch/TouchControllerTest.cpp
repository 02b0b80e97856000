/*
 * Tests a touch controller with five zones by giving an engine scripted touches and stepping it
 * frame by frame. A Driver component beside the controller polls and updates it once per frame,
 * records which zones are pressed and has them drawn. The tests first set the input, then run
 * frames, and then look at the Driver's records, the controller or the GUI system's draw commands.
 * Several of them count frames exactly, because a zone still reads as pressed in the frame in
 * which it is released.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/TextMetrics.h"
#include "engine/gui/registerGui.h"
#include "engine/input/ScriptedInput.h"
#include "engine/touch/TouchController.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// Drives the controller as the game's in-game driver does and keeps each frame's zone states.
class Driver : public Component {
  public:
    TouchController* ctrl = nullptr;
    std::vector<std::array<bool, 5>> seen;
    // Needs ctrl to be set; the fixture does that right after adding the component and before it
    // runs the first frame.
    void Start() override { ctrl->InitController(); }
    void Update() override {
        // The zones are read after both calls, so each record shows the state that includes this
        // frame's input.
        ctrl->PollController();
        ctrl->UpdateController();
        std::array<bool, 5> now{};
        for (int i = 0; i < 5; ++i)
            now[static_cast<std::size_t>(i)] = ctrl->GetZone(i)->PressedThisFrame();
        seen.push_back(now);
    }
    void OnGUI() override { ctrl->DrawControls(); }
    /// Frames in which zone i was pressed.
    int framesPressed(int i) const {
        int n = 0;
        for (const auto& s : seen)
            n += s[static_cast<std::size_t>(i)];
        return n;
    }
};

class TouchControllerTest : public ::testing::Test, protected testsupport::EngineFixture {
  protected:
    TouchControllerTest() : EngineFixture(engine) {
        Log::setPrinting(false);
        Log::clear();
        installGui(engine);
        engine.setInputBackend(&input);
        auto* object = engine.world().create("_Touch Controller");
        ctrl = object->AddComponent<TouchController>();
        driver = object->AddComponent<Driver>();
        driver->ctrl = ctrl;
        // This frame gets the start-up work done. Its record is then dropped, so seen[0] is the
        // first frame after a test has set its input.
        frames(1);
        driver->seen.clear();
    }
    ~TouchControllerTest() override { Log::setPrinting(true); }
    /// The zones' panels drawn in the last frame, in zone order.
    std::vector<DrawCommand> zonePanels() const {
        std::vector<DrawCommand> out;
        for (const DrawCommand& d : engine.system<GuiSystem>()->commands()) {
            if (d.role == DrawCommand::Role::Zone)
                out.push_back(d);
        }
        return out;
    }
    Vec2 center(int zone) const {
        return TouchZoneLayout::zoneCenter(zone, engine.screenWidth(), engine.screenHeight());
    }
    Engine engine;
    ScriptedInput input;
    TouchController* ctrl;
    Driver* driver;
};

TEST_F(TouchControllerTest, ZonesLieLeftAndRightWithoutOverlapping) {
    const int w = 1280, h = 720;
    for (int i = 0; i < 5; ++i) {
        Rect r = TouchZoneLayout::zoneRect(i, w, h);
        bool left = i <= 1;
        // Zones 0 and 1 must end left of the middle, at 640; zones 2 to 4 must not.
        EXPECT_EQ(r.x + r.width < w / 2.0f, left) << i;
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.y + r.height, h);
        // Comparing only with lower numbers covers each of the ten pairs once.
        for (int j = 0; j < i; ++j) {
            Rect o = TouchZoneLayout::zoneRect(j, w, h);
            // Two rectangles are apart if one lies wholly beside, above or below the other. Shared
            // edges count as apart.
            bool apart = r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height ||
                         o.y >= r.y + r.height;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // Zone coordinates grow upwards, so the larger y puts zone 0 above zone 1.
    EXPECT_GT(TouchZoneLayout::zoneRect(0, w, h).y, TouchZoneLayout::zoneRect(1, w, h).y);
}

// Press and release both fall between two frames. The tap must still show up, in the first frame
// and in no other.
TEST_F(TouchControllerTest, TapShorterThanAFrameCountsOnce) {
    input.tapZone(2);
    frames(3);
    EXPECT_EQ(driver->framesPressed(2), 1);
    EXPECT_TRUE(driver->seen[0][2]);
}

TEST_F(TouchControllerTest, HoldingZonesZeroAndThreeReportsBoth) {
    input.holdZone(0);
    input.holdZone(3);
    frames(3);
    for (const auto& s : driver->seen)
        EXPECT_EQ(s, (std::array<bool, 5>{true, false, false, true, false}));
    input.releaseZone(0);
    frames(1);  // the release frame still counts as pressed
    EXPECT_TRUE(driver->seen.back()[0]);
    frames(1);
    EXPECT_EQ(driver->seen.back(), (std::array<bool, 5>{false, false, false, true, false}));
}

TEST_F(TouchControllerTest, TwoFingersInOneZoneAndOneLiftingKeepItPressed) {
    input.touchDown(1, center(4));
    // The small offset gives the second finger a position of its own while keeping it in the same
    // zone.
    input.touchDown(2, center(4) + Vec2(5, 5));
    frames(1);
    EXPECT_EQ(ctrl->GetZone(4)->fingers(), 2);
    input.touchUp(1);
    // Two frames are needed: the lifted finger still counts in the first and is gone in the
    // second.
    frames(2);
    EXPECT_TRUE(ctrl->ZonePressed(4));
    EXPECT_EQ(ctrl->GetZone(4)->fingers(), 1);
    input.touchUp(2);
    frames(2);
    EXPECT_FALSE(ctrl->ZonePressed(4));
}

TEST_F(TouchControllerTest, PrimaryPointerPressesTheZoneUnderIt) {
    input.pointerClick(center(1));
    frames(3);
    EXPECT_EQ(driver->framesPressed(1), 2);  // down in one frame, up (still counting) in the next
}

TEST_F(TouchControllerTest, ZonesOutsideZeroToFourAreAnError) {
    // -1 and 5 are the nearest numbers outside the range. The log is cleared each time, so a
    // message from an earlier number cannot satisfy the check.
    for (int bad : {-1, 5, 99}) {
        Log::clear();
        EXPECT_EQ(ctrl->GetZone(bad), nullptr);
        EXPECT_FALSE(ctrl->ZonePressed(bad));
        EXPECT_TRUE(Log::contains("TouchController: no zone " + std::to_string(bad)));
    }
    EXPECT_FALSE(input.holdZone(5));
}

TEST_F(TouchControllerTest, SwitchedOffControllerReadsReleasedAndDrawsNothing) {
    frames(1);
    EXPECT_EQ(zonePanels().size(), 5u);
    // The touch is held the whole time the controller is off. Once it is on again, the zone must
    // read as pressed without a new touch.
    input.holdZone(2);
    ctrl->setEnabled(false);
    frames(2);
    EXPECT_FALSE(ctrl->ZonePressed(2));
    EXPECT_TRUE(engine.system<GuiSystem>()->commands().empty());
    ctrl->setEnabled(true);
    frames(1);
    EXPECT_TRUE(ctrl->ZonePressed(2));
}

TEST_F(TouchControllerTest, DrawnZonesShowWhichArePressed) {
    input.holdZone(3);
    frames(1);
    const std::vector<DrawCommand> panels = zonePanels();
    ASSERT_EQ(panels.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const DrawCommand& c = panels[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.color, i == 3 ? ctrl->pressedColor : ctrl->releasedColor) << i;
        EXPECT_EQ(c.style.outline.a, i == 3 ? 1.0f : ctrl->edgeColor.a) << i;
        Rect r = TouchZoneLayout::zoneRect(i, engine.screenWidth(), engine.screenHeight());
        // Drawing measures y from the top and the layout from the bottom: on a screen 720 high, a
        // zone at y 100 with height 50 would be drawn at 570.
        EXPECT_FLOAT_EQ(c.rect.y, float(engine.screenHeight()) - r.y - r.height);
    }
}

/// How a zone is drawn for its pictures: its panel's corners, its icon and its caption.
struct ZoneLookCase {
    const char* name;
    int zone;
    bool withIcon;
    float rounding;  // on the default 1280 x 720 screen
    const char* caption;
};

// The fixture is already a plain test class, so the parameter comes in through the separate
// interface.
class ZoneLook : public TouchControllerTest, public ::testing::WithParamInterface<ZoneLookCase> {};

TEST_P(ZoneLook, PanelIconAndCaptionKeepInsideTheZone) {
    const ZoneLookCase& c = GetParam();
    if (c.withIcon) {
        // Only the tested zone gets a picture; the other four slots stay null.
        ctrl->zoneTextures.assign(5, nullptr);
        ctrl->zoneTextures[static_cast<std::size_t>(c.zone)] = Assets::texture("icon_gun");
    }
    frames(1);
    const Rect zone = zonePanels().at(static_cast<std::size_t>(c.zone)).rect;
    EXPECT_FLOAT_EQ(zonePanels()[static_cast<std::size_t>(c.zone)].style.rounding, c.rounding);
    auto inside = [&](const Rect& r) {
        return r.x >= zone.x && r.y >= zone.y && r.x + r.width <= zone.x + zone.width &&
               r.y + r.height <= zone.y + zone.height;
    };
    int icons = 0, captions = 0;
    for (const DrawCommand& d : engine.system<GuiSystem>()->commands()) {
        // Panels are skipped, as are commands reaching outside the zone. An icon or caption that
        // stuck out would therefore be missing from the counts below.
        if (d.role == DrawCommand::Role::Zone || !inside(d.rect))
            continue;
        icons += d.kind == DrawCommand::Kind::Picture;
        if (d.kind == DrawCommand::Kind::Text) {
            ++captions;
            EXPECT_EQ(d.text, c.caption);
            // The measured text has to fit the width it was given, since a rectangle inside the
            // zone does not by itself keep long text inside.
            EXPECT_LE(textExtent(d.text, d.fontSize).x, d.rect.width);
        }
    }
    EXPECT_EQ(icons, c.withIcon ? 1 : 0);
    EXPECT_EQ(captions, 1);
}

const ZoneLookCase kZoneLookCases[] = {
    {"ForwardIsARoundPad", 0, true, 72, "FWD"},
    {"BackCaptionAlone", 1, false, 18, "BACK"},
    {"GunWithIcon", 2, true, 18, "GUN"},
    {"GuidedMissileCaption", 4, false, 18, "GMSL"},
};

INSTANTIATE_TEST_SUITE_P(Zones, ZoneLook, ::testing::ValuesIn(kZoneLookCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
