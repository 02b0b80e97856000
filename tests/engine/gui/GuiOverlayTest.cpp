/*
 * Runs drawing code inside the overlay pass and checks the draw commands that a frame leaves
 * behind: rectangles, colours, rotation, text, button results and the name of whoever drew them. A
 * test usually hands its GUI calls to a Drawer as a function, advances the engine with frames()
 * and then reads commands(), which holds the latest frame only. Overlay rectangles count y
 * downwards from the top of a screen 600 pixels high, while pointer positions and the screen text
 * and texture components count it upwards from the bottom.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/ScreenText.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/gui/TextMetrics.h"
#include "tests/support/GuiTest.h"

using namespace engine;
using testsupport::GuiTest;

namespace {

/// Runs a given drawing function in its overlay pass.
class Drawer : public Component {
  public:
    // Runs during frames(), so whatever a lambda captures by reference must still exist then; the
    // tests use locals that outlive the call.
    std::function<void()> draw;
    void OnGUI() override {
        // Some tests set the function to null to silence a drawer, and calling an empty
        // std::function would throw.
        if (draw)
            draw();
    }
};

// Looked up by name on each call; the tests rely on repeated lookups giving handles that compare
// equal.
Texture picture() {
    return Assets::texture("gui-test-picture");
}

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

using GuiOverlayTest = GuiTest;

TEST_F(GuiOverlayTest, DrawCallsRecordRectanglesColourAndTextInOrder) {
    auto* drawer = engine.world().create("Drawer")->AddComponent<Drawer>();
    drawer->draw = [] {
        // Drawn before setColor, so it keeps the white that each pass starts with; the colour
        // affects only what follows it.
        GUI::DrawTexture({10, 20, 30, 40}, picture());
        GUI::setColor({1, 0, 0, 0.5f});
        GUI::Label({0, 0, 100, 20}, "98%", 25);
        GUI::DrawTexture({0, 0, 1, 1}, nullptr);  // no picture: nothing drawn
    };
    frames();
    // Three calls but two commands, because the one with a null texture leaves no entry.
    ASSERT_EQ(commands().size(), 2u);
    EXPECT_EQ(commands()[0].kind, DrawCommand::Kind::Picture);
    expectRect(commands()[0].rect, {10, 20, 30, 40});
    EXPECT_EQ(commands()[0].texture, picture());
    EXPECT_EQ(commands()[0].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(commands()[1].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(commands()[1].text, "98%");
    EXPECT_EQ(commands()[1].fontSize, 25);
    EXPECT_EQ(commands()[1].color, (Color{1, 0, 0, 0.5f}));

    // Each frame starts again with a white overlay and a fresh list.
    frames();
    ASSERT_EQ(commands().size(), 2u);
    EXPECT_EQ(commands()[0].color, (Color{1, 1, 1, 1}));
}

TEST_F(GuiOverlayTest, EachFramesCommandsNameOnlyTheirOwnDrawers) {
    auto* panel = engine.world().create("A panel with a long name");
    auto* a = engine.world().create("The first drawer")->AddComponent<Drawer>();
    // Gives the drawer a path of two names, so the test sees the whole path reported and not just
    // the object's own name.
    a->transform().SetParent(&panel->transform());
    auto* b = engine.world().create("B")->AddComponent<Drawer>();
    // Turns the current commands into "path|component" strings, so one comparison covers their
    // number, their order and their drawers.
    auto drawers = [&] {
        std::vector<std::string> names;
        for (const DrawCommand& c : commands()) {
            const DrawnBy& by = engine.system<GuiSystem>()->drawnBy(c);
            names.push_back(by.object + "|" + std::string(by.component));
        }
        return names;
    };
    const std::string aName = "A panel with a long name/The first drawer|" + a->typeName();
    const std::string bName = "B|" + b->typeName();
    auto twoPictures = [] {
        GUI::DrawTexture({0, 0, 1, 1}, picture());
        GUI::DrawTexture({0, 0, 2, 2}, picture());
    };
    a->draw = twoPictures;
    frames();
    EXPECT_EQ(drawers(), (std::vector<std::string>{aName, aName}));
    // Fewer commands, by other drawers: an engine service's names no object.
    a->draw = nullptr;
    b->draw = [] {
        // Replaces the drawer for the calls that follow in this pass; with a null object, the path
        // in front of the bar is empty.
        GuiSystem::current()->setDrawer({nullptr, "Service", DrawCommand::Role::Plain});
        GUI::DrawTexture({0, 0, 1, 1}, picture());
    };
    // Two frames still leave one entry, so the commands don't pile up, and neither of the longer
    // names from before may remain.
    frames(2);
    EXPECT_EQ(drawers(), (std::vector<std::string>{"|Service"}));
    // The drawers run in creation order, so both pictures of the first come before the one from B.
    a->draw = twoPictures;
    b->draw = [] { GUI::DrawTexture({0, 0, 3, 3}, picture()); };
    frames();
    EXPECT_EQ(drawers(), (std::vector<std::string>{aName, aName, bName}));
    panel->setName("Dock");  // a new path from the next frame on
    frames();
    EXPECT_EQ(drawers(),
              (std::vector<std::string>{"Dock/The first drawer|" + a->typeName(),
                                        "Dock/The first drawer|" + a->typeName(), bName}));
}

TEST_F(GuiOverlayTest, ADrawerDestroyedInTheFrameItDrewKeepsItsNameInThatFramesCommands) {
    auto* panel = engine.world().create("Wreck panel");
    auto* doomed = engine.world().create("Health bar")->AddComponent<Drawer>();
    // Destroying the panel takes its children along, so the drawer itself is gone once the frame
    // ends.
    doomed->transform().SetParent(&panel->transform());
    doomed->draw = [&] {
        GUI::DrawTexture({0, 0, 1, 1}, picture());
        engine::Destroy(panel);  // gone at the end of the frame, before anyone reads the list
    };
    auto* service = engine.world().create("Z")->AddComponent<Drawer>();
    service->draw = [] {
        // A service draws on behalf of a component and hands the overlay back.
        GuiSystem* gui = GuiSystem::current();
        // The previous drawer is saved and put back, so the last picture is credited to Z again
        // and not to the service.
        const GuiSystem::Drawer before = gui->drawer();
        gui->setDrawer({nullptr, "Service", DrawCommand::Role::Plain});
        GUI::DrawTexture({0, 0, 2, 2}, picture());
        gui->setDrawer(before);
        GUI::DrawTexture({0, 0, 3, 3}, picture());
    };
    // Read before the frame runs, because doomed points to a destroyed component afterwards.
    const std::string drawerType = doomed->typeName();
    frames();
    // With the objects gone, the names below can't be looked up through them and must have been
    // kept with the frame's commands.
    EXPECT_EQ(engine::GameObject::Find("Wreck panel"), nullptr);
    const GuiSystem& gui = *engine.system<GuiSystem>();
    ASSERT_EQ(commands().size(), 3u);
    EXPECT_EQ(gui.drawnBy(commands()[0]).object, "Wreck panel/Health bar");
    EXPECT_EQ(gui.drawnBy(commands()[0]).component, drawerType);
    EXPECT_EQ(gui.drawnBy(commands()[1]).object, "");
    EXPECT_EQ(gui.drawnBy(commands()[1]).component, "Service");
    EXPECT_EQ(gui.drawnBy(commands()[2]).object, "Z");
}

TEST_F(GuiOverlayTest, RotationAboutAPivotAppliesToLaterDrawingsAndCancels) {
    auto* drawer = engine.world().create("Drawer")->AddComponent<Drawer>();
    const Vec2 center{200, 200};
    drawer->draw = [&] {
        GUIUtility::RotateAroundPivot(-90, center);
        GUI::DrawTexture({250, 190, 20, 20}, picture());  // a blip east of the centre
        // The opposite turn about the same pivot cancels the first one, so the second picture is
        // recorded with angle 0 and its rectangle unchanged.
        GUIUtility::RotateAroundPivot(90, center);
        GUI::DrawTexture({190, 190, 20, 20}, picture());
    };
    frames();
    ASSERT_EQ(commands().size(), 2u);
    // The command keeps the turn as an angle and a pivot next to its rectangle.
    EXPECT_FLOAT_EQ(commands()[0].angle, -90);
    EXPECT_EQ(commands()[0].pivot, center);
    EXPECT_FLOAT_EQ(commands()[1].angle, 0);
    expectRect(commands()[1].rect, {190, 190, 20, 20});

    // Turned by -90 (counter-clockwise on screen) a point east of the centre is drawn above it.
    GuiMatrix m = GuiMatrix{}.rotatedAbout(-90, center);
    // The point is 60 to the right of the centre. With y pointing down, a turn by -90 moves it 60
    // above, to (200, 140).
    Vec2 east = m.apply({260, 200});
    EXPECT_NEAR(east.x, 200, 1e-3f);
    EXPECT_NEAR(east.y, 140, 1e-3f);
}

TEST_F(GuiOverlayTest, RotationsAboutDifferentPivotsComposeExactly) {
    GuiMatrix m = GuiMatrix{}.rotatedAbout(30, {100, 50}).rotatedAbout(-30, {400, 300});
    // Cancelling angles about different pivots leave a pure shift; every point moves alike.
    EXPECT_NEAR(m.angle, 0, 1e-4f);
    // Two points are enough to show a pure shift: their difference stays at the original (10, 20).
    Vec2 a = m.apply({0, 0}), b = m.apply({10, 20});
    EXPECT_NEAR(b.x - a.x, 10, 1e-3f);
    EXPECT_NEAR(b.y - a.y, 20, 1e-3f);

    auto* drawer = engine.world().create("Drawer")->AddComponent<Drawer>();
    drawer->draw = [&] {
        GUI::setMatrix(m);
        GUI::DrawTexture({0, 0, 10, 10}, picture());
    };
    frames();
    ASSERT_EQ(commands().size(), 1u);
    // With the angle back at 0, the shift goes into the recorded rectangle: its corner is where
    // the matrix sends (0, 0), and its size is unchanged.
    expectRect(commands()[0].rect, {a.x, a.y, 10, 10});
}

TEST_F(GuiOverlayTest, EachOnGuiStartsWithAWhiteUnrotatedOverlay) {
    auto* radar = engine.world().create("Radar")->AddComponent<Drawer>();
    // Leaves its tint and rotation in place on purpose. The bar is created later and so draws
    // after it, and must not inherit either.
    radar->draw = [] {
        GUI::setColor({1, 1, 1, 0.5f});
        GUIUtility::RotateAroundPivot(45, {100, 100});
        GUI::DrawTexture({0, 0, 10, 10}, picture());
    };
    auto* bar = engine.world().create("Bar")->AddComponent<Drawer>();
    bar->draw = [] { GUI::DrawTexture({0, 0, 30, 3}, picture()); };
    frames();
    ASSERT_EQ(commands().size(), 2u);
    EXPECT_FLOAT_EQ(commands()[0].angle, 45);
    EXPECT_FLOAT_EQ(commands()[1].angle, 0);
    EXPECT_EQ(commands()[1].color, (Color{1, 1, 1, 1}));
}

TEST_F(GuiOverlayTest, DrawingOutsideTheOverlayPassIsAnErrorAndNotRecorded) {
    // No frame is running here, so there is no overlay pass to draw in.
    GUI::Label({0, 0, 10, 10}, "stray");
    EXPECT_TRUE(Log::contains("GUI functions can only be called from inside OnGUI"));
    // A whole frame runs before the list is read, so a stray label that had merely been queued
    // would be noticed.
    frames();
    EXPECT_TRUE(commands().empty());
}

TEST_F(GuiOverlayTest, ButtonReportsAPointerPressInsideItsOverlayRectangle) {
    auto* drawer = engine.world().create("Drawer")->AddComponent<Drawer>();
    std::vector<bool> results;
    // One entry is added per pass, so the four frames below give four results.
    drawer->draw = [&] { results.push_back(GUI::Button({100, 100, 50, 50}, "Go")); };
    // Pointer positions count from the bottom of the screen, hence the subtraction.
    input.pointerClick({120, 600 - 120});  // overlay (120, 120), inside
    // The second frame shows that one click is reported once: the results are true, then false.
    frames(2);
    input.pointerClick({120, 120});  // overlay (120, 480), outside
    frames(2);
    EXPECT_EQ(results, (std::vector<bool>{true, false, false, false}));
}

TEST_F(GuiOverlayTest, ScreenTextureUsesABottomLeftPixelRectangleAndTheLegacyTint) {
    auto* texture = engine.world().create("Flash")->AddComponent<ScreenTexture>();
    texture->texture = picture();
    texture->pixelInset = {10, 20, 100, 50};
    texture->color = {0.5f, 0.25f, 0.5f, 0.5f};
    frames();
    ASSERT_EQ(commands().size(), 1u);
    // The inset starts 20 above the bottom and is 50 high, so its top edge is at 600 - 20 - 50 =
    // 530 in overlay coordinates.
    expectRect(commands()[0].rect, {10, 600 - 20 - 50, 100, 50});
    // Each channel is doubled, so 0.5 stands for full strength: (0.5, 0.25, 0.5, 0.5) becomes (1,
    // 0.5, 1, 1).
    EXPECT_EQ(commands()[0].color, (Color{1, 0.5f, 1, 1}));
    // HitTest takes y from the bottom, like the inset. The left and bottom edges belong to the
    // rectangle, which covers 10 up to but not including 110 across, and 20 up to 70.
    EXPECT_TRUE(texture->HitTest({10, 20}));
    EXPECT_FALSE(texture->HitTest({110, 20}));  // right edge is outside
    EXPECT_FALSE(texture->HitTest({10, 70}));   // top edge is outside

    texture->color.a = 0;  // faded out: hidden
    frames();
    EXPECT_TRUE(commands().empty());
    // Made visible again first, so that the empty list below can only be due to the component
    // being disabled.
    texture->color.a = 0.5f;
    texture->setEnabled(false);
    frames();
    EXPECT_TRUE(commands().empty());
}

TEST_F(GuiOverlayTest, ScreenTextSitsAtItsBottomLeftOffsetByAnchor) {
    struct Case {
        TextAnchor anchor;
        float across, down;  // parts of the text box left of and above the offset
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},      {TextAnchor::UpperCenter, 0.5f, 0},
        {TextAnchor::MiddleRight, 1, 0.5f}, {TextAnchor::LowerLeft, 0, 1},
        {TextAnchor::LowerCenter, 0.5f, 1},
    };
    auto* text = engine.world().create("Counter")->AddComponent<ScreenText>();
    text->text = "abcde";
    text->fontSize = 20;
    text->pixelOffset = {100, 200};
    // The box is the text's measured extent: one line of the size high; overlay y of 200 is 400.
    const Vec2 box = textExtent("abcde", 20);
    EXPECT_FLOAT_EQ(box.y, 20);
    // The same component is used for every anchor while its text and size stay as they are, so a
    // changed anchor alone has to move the box.
    for (const Case& c : cases) {
        text->anchor = c.anchor;
        frames();
        ASSERT_EQ(commands().size(), 1u);
        // For MiddleRight the box begins a full width left of 100 and half its height of 20 above
        // 400, so its top is at 390; for LowerCenter the top is at 380.
        expectRect(commands()[0].rect,
                   {100 - c.across * box.x, 400 - c.down * box.y, box.x, box.y});
        EXPECT_EQ(commands()[0].text, "abcde");
    }
}

TEST_F(GuiOverlayTest, ScreenTextIsMeasuredAgainWhenItsTextOrSizeChanges) {
    auto* text = engine.world().create("Counter")->AddComponent<ScreenText>();
    text->pixelOffset = {100, 200};
    // With the right edge fixed, the left edge depends on the measured width, so an outdated
    // measurement would show in x as well as in the width.
    text->anchor = TextAnchor::UpperRight;
    struct Step {
        const char* text;
        int fontSize;
    };
    // The steps change the text alone, then nothing, then the size alone, then the text again, so
    // each cause for measuring anew is tried separately.
    for (const Step& step :
         {Step{"9", 20}, Step{"10", 20}, Step{"10", 20}, Step{"10", 30}, Step{"9", 30}}) {
        text->text = step.text;
        text->fontSize = step.fontSize;
        frames();
        ASSERT_EQ(commands().size(), 1u);
        const Vec2 box = textExtent(step.text, step.fontSize);
        expectRect(commands()[0].rect, {100 - box.x, 400, box.x, box.y});
    }
}

TEST_F(GuiOverlayTest, ScreenElementsDrawBeforeOnGuiInCreationOrder) {
    // Created before both texts and yet expected last, because OnGUI runs after the screen
    // elements.
    auto* drawer = engine.world().create("Drawer")->AddComponent<Drawer>();
    drawer->draw = [] { GUI::Label({0, 0, 10, 10}, "ongui"); };
    auto* second = engine.world().create("B")->AddComponent<ScreenText>();
    second->text = "second";
    // The object names run against the creation order, so sorting by name would fail the test. The
    // text "second" belongs to the element that was created earlier and has to come out first.
    auto* first = engine.world().create("A")->AddComponent<ScreenText>();
    first->text = "first";
    second->gameObject().SetActive(false);
    second->gameObject().SetActive(true);  // re-enabled: still ordered by creation
    frames();
    ASSERT_EQ(commands().size(), 3u);
    EXPECT_EQ(commands()[0].text, "second");
    EXPECT_EQ(commands()[1].text, "first");
    EXPECT_EQ(commands()[2].text, "ongui");
}

}  // namespace
