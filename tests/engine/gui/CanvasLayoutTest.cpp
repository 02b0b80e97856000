/*
 * Checks how rectangles and font sizes laid out for a reference canvas are carried over to the
 * real screen. The first tests feed plain numbers to CanvasLayout::fit and use the layout it
 * returns; the later ones build widgets in an engine, run frames and read the recorded draw
 * commands. Widget rectangles count y upwards from the bottom of the screen while draw commands
 * count it downwards from the top, so the expected values of the two kinds differ.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/CanvasLayout.h"
#include "engine/gui/UIButton.h"
#include "engine/gui/UICanvas.h"
#include "engine/gui/UIText.h"
#include "tests/support/CaseName.h"
#include "tests/support/GuiTest.h"

using namespace engine;
using testsupport::GuiTest;

namespace {

// Scaling leaves small rounding errors, so the members are compared within a thousandth of a
// pixel, one by one to show which is off.
void expectNearRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

/// A 100 x 50 rectangle laid out on a 1280 x 720 canvas, pinned to anchors, on a screen.
struct PlaceCase {
    const char* label;
    Vec2 screen;
    // In units of the reference canvas, with y counted from the bottom; the expected rectangle is
    // in pixels of the screen.
    Rect rect;
    // Fractions of the canvas, from 0 at the left or bottom to 1 at the right or top. Equal
    // anchors pin the rectangle to a point, and different ones let it stretch between them.
    Vec2 anchorMin, anchorMax;
    Rect expected;
};

class CanvasPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CanvasPlacement, KeepsTheScaledDistanceToItsAnchors) {
    const PlaceCase& c = GetParam();
    // The smaller of the two ratios is the scale: for 2400 x 1080 they are 1.875 and 1.5, so 1.5
    // is used and the layout fits both ways.
    CanvasLayout layout = CanvasLayout::fit({1280, 720}, c.screen);
    // Pinned to the upper right, the corner at (1170, 660) lies 110 and 60 short of the anchor.
    // Scaled by 1.5 that is 165 and 90, which gives (2235, 990). For the strip along the top, both
    // ends keep a distance of 0 from the sides, so it spans all 2400 pixels while its height goes
    // from 50 to 75.
    expectNearRect(layout.place(c.rect, c.anchorMin, c.anchorMax), c.expected);
}

// 2400 x 1080: the canvas scales by 1.5 (height-bound); 1024 x 768: by 0.8 (width-bound).
INSTANTIATE_TEST_SUITE_P(Anchors, CanvasPlacement,
                         ::testing::Values(PlaceCase{"ReferenceSizeIsUnchanged",
                                                     {1280, 720},
                                                     {1170, 660, 100, 50},
                                                     {1, 1},
                                                     {1, 1},
                                                     {1170, 660, 100, 50}},
                                           PlaceCase{"UpperRightOnAWidePhone",
                                                     {2400, 1080},
                                                     {1170, 660, 100, 50},
                                                     {1, 1},
                                                     {1, 1},
                                                     {2235, 990, 150, 75}},
                                           PlaceCase{"LowerLeftOnAWidePhone",
                                                     {2400, 1080},
                                                     {10, 10, 100, 50},
                                                     {0, 0},
                                                     {0, 0},
                                                     {15, 15, 150, 75}},
                                           PlaceCase{"CentreOnAWidePhone",
                                                     {2400, 1080},
                                                     {590, 335, 100, 50},
                                                     {0.5f, 0.5f},
                                                     {0.5f, 0.5f},
                                                     {1125, 502.5f, 150, 75}},
                                           PlaceCase{"UpperRightOnFourByThree",
                                                     {1024, 768},
                                                     {1170, 660, 100, 50},
                                                     {1, 1},
                                                     {1, 1},
                                                     {936, 720, 80, 40}},
                                           PlaceCase{"StretchedFillsTheScreen",
                                                     {1024, 768},
                                                     {0, 0, 1280, 720},
                                                     {0, 0},
                                                     {1, 1},
                                                     {0, 0, 1024, 768}},
                                           PlaceCase{"StretchedAlongTheTopEdge",
                                                     {2400, 1080},
                                                     {0, 670, 1280, 50},
                                                     {0, 1},
                                                     {1, 1},
                                                     {0, 1005, 2400, 75}}),
                         testsupport::CaseLabel());

TEST(CanvasLayoutTest, NoReferenceIsScreenPixels) {
    // A reference size of zero turns scaling off, and the anchors then have no effect either.
    CanvasLayout layout = CanvasLayout::fit({0, 0}, {800, 600});
    expectNearRect(layout.place({10, 20, 30, 40}, {1, 1}, {1, 1}), {10, 20, 30, 40});
    EXPECT_EQ(layout.fontSize(28), 28);
}

TEST(CanvasLayoutTest, TextSizesScaleWithTheCanvas) {
    EXPECT_EQ(CanvasLayout::fit({1280, 720}, {2400, 1080}).fontSize(28), 42);
    // The scale is 800 / 1280 = 0.625, and 28 times that is 17.5, which is rounded up to 18.
    EXPECT_EQ(CanvasLayout::fit({1280, 720}, {800, 600}).fontSize(28), 18);
    // 0.625 of a pixel must not be cut down to 0.
    EXPECT_EQ(CanvasLayout::fit({1280, 720}, {800, 600}).fontSize(1), 1);
}

class UICanvasTest : public GuiTest {
  protected:
    UICanvasTest() { engine.setScreenSize(2400, 1080); }
    // The button's lower left corner lies 110 units left of and 60 below the upper right corner of
    // a 1280 x 720 canvas, where it is anchored.
    UIButton* cornerButton() {
        auto* b = engine.world().create("Corner")->AddComponent<UIButton>();
        b->rect = {1170, 660, 100, 50};
        b->anchorMin = b->anchorMax = {1, 1};
        b->text = "X";
        b->fontSize = 20;
        return b;
    }
};

TEST_F(UICanvasTest, WidgetsAreScreenPixelsWithoutACanvas) {
    cornerButton();
    frames();
    // Without a canvas the anchors are ignored and only y is turned over: 1080 - 660 - 50 = 370.
    expectNearRect(commands()[0].rect, {1170, 1080 - 660 - 50, 100, 50});
}

TEST_F(UICanvasTest, WidgetsFollowTheCanvasAndArePressedWhereDrawn) {
    engine.world().create("Canvas")->AddComponent<UICanvas>();
    UIButton* b = cornerButton();
    frames();
    // A button records its background first and then its text.
    ASSERT_EQ(commands().size(), 2u);
    // The placed rectangle starts 990 above the bottom and is 75 high, so its top is 1080 - 990 -
    // 75 = 15 below the upper edge.
    expectNearRect(commands()[0].rect, {2235, 15, 150, 75});
    EXPECT_EQ(commands()[1].fontSize, 30);
    GuiSystem* gui = engine.system<GuiSystem>();
    // buttonAt counts y from the bottom, so the point is inside 2235 to 2385 across and 990 to
    // 1065 up.
    EXPECT_EQ(gui->buttonAt({2240, 1060}), b);
    EXPECT_EQ(gui->buttonAt({1230, 700}), nullptr);  // where it would be at 1280 x 720
}

TEST_F(UICanvasTest, WidgetsFollowTheScreenWhenItIsResized) {
    engine.world().create("Canvas")->AddComponent<UICanvas>();
    cornerButton();
    frames();
    engine.setScreenSize(1280, 720);
    // The new size shows in the commands of the next frame, so one has to run after each change.
    frames();
    expectNearRect(commands()[0].rect, {1170, 10, 100, 50});
    engine.setScreenSize(1024, 768);
    frames();
    // At a scale of 0.8 the button is 40 high and starts at 720, which leaves 768 - 720 - 40 = 8
    // above it.
    expectNearRect(commands()[0].rect, {936, 8, 80, 40});
}

TEST_F(UICanvasTest, CommandsNameWhoDrewThemAndWhatTheyAre) {
    engine.world().create("Canvas")->AddComponent<UICanvas>();
    cornerButton();
    // Created after the button, so its command comes third.
    auto* label = engine.world().create("Panel")->AddComponent<UIText>();
    label->text = "Hello";
    frames();
    ASSERT_EQ(commands().size(), 3u);
    const GuiSystem& gui = *engine.system<GuiSystem>();
    EXPECT_EQ(gui.drawnBy(commands()[0]).object, "Corner");
    EXPECT_EQ(gui.drawnBy(commands()[0]).component, "UIButton");
    EXPECT_EQ(commands()[0].role, DrawCommand::Role::Button);
    EXPECT_EQ(commands()[1].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(gui.drawnBy(commands()[1]).object, "Corner");
    EXPECT_EQ(gui.drawnBy(commands()[2]).object, "Panel");
    EXPECT_EQ(gui.drawnBy(commands()[2]).component, "UIText");
    EXPECT_EQ(commands()[2].role, DrawCommand::Role::Plain);
}

}  // namespace
