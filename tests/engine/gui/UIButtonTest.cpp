/*
 * Exercises the overlay widgets in a running engine, from pointer input or a direct Press through
 * to the handler calls and the draw commands. Bindings name a target object and a "Type.Method"
 * string, and Receiver turns the resulting calls into a list of strings that the tests compare in
 * order. Binding data from a scene goes through FieldCodec, which looks up objects through
 * WorldContext. Pointer tests queue input first and then run frames, because a click needs one
 * frame to go down and another to come up. Drawing tests read the commands left by the last frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/gui/TextMetrics.h"
#include "engine/gui/UIButton.h"
#include "engine/gui/UIImage.h"
#include "engine/gui/UISlider.h"
#include "engine/gui/UIText.h"
#include "tests/support/GuiTest.h"

using namespace engine;
using testsupport::GuiTest;

namespace {

/// Notes every handler call with its argument.
class Receiver : public Component {
  public:
    std::vector<std::string> calls;
    void Plain() { calls.push_back("Plain"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    // A null object is written as "null", so a lost reference shows up in the list instead of
    // crashing the test.
    void Pick(GameObject* o) { calls.push_back("Pick " + (o ? o->name() : std::string("null"))); }
    static void Reflect(TypeBuilder<Receiver>& t) {
        t.method("Plain", &Receiver::Plain)
            .method("Count", &Receiver::Count)
            .method("Scale", &Receiver::Scale)
            .method("Say", &Receiver::Say)
            .method("Pick", &Receiver::Pick);
    }
};

/// Resolves paths among the world's objects, as the scene loader does for one scene.
class WorldContext : public FieldContext {
  public:
    // An empty result means the path is acceptable; other results are the error text. The object
    // is looked up before its component, so a wrong path is reported as such. A null type skips
    // the component check, for references that accept any object.
    std::string checkObject(const std::string& path, const std::type_info* type) override {
        GameObject* found = object(path);
        if (!found)
            return "no object \"" + path + "\"";
        if (type && !findComponentOfType(*found, *type))
            return "object \"" + path + "\" has no " + typeNameOf(*type) + " component";
        return "";
    }
    // Inactive objects are found too, so a binding may point at something that is hidden when the
    // data is loaded. The result is null when no object has the path.
    GameObject* object(const std::string& path) override {
        return Engine::current().world().findIncludingInactive(path);
    }
    // No template is known here, so data that names one cannot pass a check made with this
    // context.
    bool templateExists(const std::string&) override { return false; }
};

class UIButtonTest : public GuiTest {
  protected:
    UIButtonTest() {
        // Bindings reach methods by name, so Receiver has to be in the registry before one is
        // checked or invoked. The registry is global while the fixture is built anew for each
        // test, so this runs repeatedly in one process.
        TypeRegistry::global().add<Receiver>("Receiver");
        receiver = engine.world().create("Target")->AddComponent<Receiver>();
    }
    // The widget is named after its object and the bindings are moved in. Creation order matters
    // to callers: where two buttons overlap, the tests expect the later one to take the press.
    UIButton* button(const std::string& name, Rect rect, std::vector<UIBinding> onClick = {}) {
        auto* b = engine.world().create(name)->AddComponent<UIButton>();
        b->rect = rect;
        b->onClick = std::move(onClick);
        return b;
    }
    // The target is the receiver's object, not the component; the type name in front of the dot
    // selects the component. Leaving out arg gives an empty Arg, as Plain needs.
    UIBinding bind(const std::string& method, Arg arg = {}) {
        return {&receiver->gameObject(), method, std::move(arg)};
    }
    // Points at the component on "Target" in the engine's world; the fixture does not delete it.
    Receiver* receiver;
    WorldContext context;
};

TEST_F(UIButtonTest, PressRunsEachBindingOnceWithItsArgument) {
    auto* other = engine.world().create("Other");
    auto* b = button("Button", {0, 0, 100, 40},
                     {bind("Receiver.Plain"), bind("Receiver.Count", 3),
                      bind("Receiver.Scale", 0.5f), bind("Receiver.Say", std::string("hi")),
                      bind("Receiver.Pick", Ref<GameObject>(other)), bind("Receiver.Count", 4)});
    // Press runs the bindings at once, without a frame. Count is bound twice with 3 and 4, so the
    // list shows that a repeated method is neither merged nor moved. std::to_string prints six
    // decimals, hence "Scale 0.500000".
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Plain", "Count 3", "Scale 0.500000",
                                                         "Say hi", "Pick Other", "Count 4"}));
}

TEST_F(UIButtonTest, HiddenInactiveOrNonInteractableButtonsDoNothing) {
    auto* panel = engine.world().create("Panel");
    auto* b = button("Button", {0, 0, 100, 40}, {bind("Receiver.Plain")});
    // Parenting makes the first switch below act on the button through its panel.
    b->transform().SetParent(&panel->transform());
    const std::vector<std::function<void(bool)>> switches = {
        [&](bool on) { panel->SetActive(on); },  // hidden with its panel
        [&](bool on) { b->gameObject().SetActive(on); },
        [&](bool on) { b->setEnabled(on); },
        [&](bool on) { b->interactable = on; },
    };
    // Only one switch is off at a time and it is turned on again afterwards, so a switch that
    // fails to block cannot hide behind another. Both routes are tried: a direct Press and a
    // pointer click.
    for (const auto& turn : switches) {
        turn(false);
        EXPECT_FALSE(b->Press());
        input.pointerClick({10, 10});
        // Two frames let the click go down and up while the switch is still off; otherwise the
        // release would fall into the next round.
        frames(2);
        turn(true);
    }
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(UIButtonTest, PointerPressRunsOnlyTheTopmostButtonOnce) {
    button("Below", {0, 0, 200, 200}, {bind("Receiver.Count", 1)});
    button("Above", {50, 50, 100, 100}, {bind("Receiver.Count", 2)});
    // The point (60, 60) lies in both rectangles, and "Above" was created later. Four frames are
    // more than the click needs, so a button that fired again while idle would add a second "Count
    // 2".
    input.pointerClick({60, 60});
    frames(4);
    input.pointerClick({10, 10});  // only the lower one is there
    frames(2);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Count 2", "Count 1"}));
}

TEST_F(UIButtonTest, PointerPressesFollowButtonsThatComeAndGo) {
    button("Below", {0, 0, 200, 200}, {bind("Receiver.Count", 1)});
    auto* above = button("Above", {50, 50, 100, 100}, {bind("Receiver.Count", 2)});
    // A picture on top is no button: the press goes through it.
    engine.world().create("Picture")->AddComponent<UIImage>()->rect = {0, 0, 200, 200};
    input.pointerClick({60, 60});
    frames(2);
    // A frame passes between destroying the button and the next click, which must then reach
    // "Below" at the same point.
    engine.world().destroy(&above->gameObject());
    frames();
    input.pointerClick({60, 60});
    frames(2);
    // Created after the earlier clicks, this button must still be found and must win over "Below",
    // giving "Count 3".
    button("Late", {50, 50, 100, 100}, {bind("Receiver.Count", 3)});
    input.pointerClick({60, 60});
    frames(2);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Count 2", "Count 1", "Count 3"}));
}

TEST_F(UIButtonTest, WidgetsFollowTheirPanelPosition) {
    auto* panel = engine.world().create("Panel");
    auto* b = button("Button", {10, 10, 100, 40}, {bind("Receiver.Plain")});
    b->transform().SetParent(&panel->transform());
    panel->transform().setPosition({2000, 0, 0});  // parked off screen
    // The panel position is added to the button's own rectangle: 2000 + 10 = 2010 across and 0 +
    // 10 = 10 up.
    EXPECT_EQ(b->screenRect(), (Rect{2010, 10, 100, 40}));
    // This point is inside the button's local rectangle but far from its place on screen, so a hit
    // test that ignored the panel would fire here.
    input.pointerClick({20, 20});
    frames(2);
    EXPECT_TRUE(receiver->calls.empty());
    panel->transform().setPosition({300, 100, 0});
    // With the panel at (300, 100) the button covers 310 to 410 across and 110 to 150 up, so (320,
    // 120) hits it.
    input.pointerClick({320, 120});
    frames(2);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Plain"}));
    // Drawn at the same place in overlay pixels (origin top-left).
    ASSERT_FALSE(commands().empty());
    // The widget rectangle counts y from the bottom and the command from the top, so y becomes 600
    // - 110 - 40 = 450.
    EXPECT_EQ(commands()[0].rect, (Rect{310, 600 - 110 - 40, 100, 40}));
}

TEST_F(UIButtonTest, PointerEnterAndExitRunTheirBindings) {
    auto* b = button("Button", {0, 0, 100, 100});
    b->onPointerEnter = {bind("Receiver.Say", std::string("in"))};
    b->onPointerExit = {bind("Receiver.Say", std::string("out"))};
    // Starting outside makes the next move a real entry. The pointer then rests inside for three
    // frames, yet "Say in" may appear only once.
    input.pointerMove({300, 300});
    frames();
    input.pointerMove({50, 50});
    frames(3);
    input.pointerMove({300, 300});
    frames();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Say in", "Say out"}));
}

TEST_F(UIButtonTest, BindingToAMissingTargetIsReportedAndTheNextBindingRuns) {
    auto* gone = engine.world().create("Gone");
    // The binding to the doomed object comes first, so the working one behind it proves that a
    // failure does not stop the list. Press still returns true.
    auto* b =
        button("Button", {0, 0, 10, 10}, {{gone, "Receiver.Plain", {}}, bind("Receiver.Plain")});
    engine.world().destroy(gone);
    frames();
    EXPECT_TRUE(b->Press());
    EXPECT_TRUE(Log::contains("UI binding Receiver.Plain"));
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Plain"}));
}

TEST_F(UIButtonTest, BindingDataIsCheckedAtLoad) {
    struct Case {
        Value data;
        std::string error;  // part of the error, "" when fine
    };
    // Without an argument the "arg" key is left out altogether, which differs from passing an
    // empty value.
    auto binding = [](Value target, Value method, std::optional<Value> arg = {}) {
        Value::Object o{{"target", std::move(target)}, {"method", std::move(method)}};
        if (arg)
            o["arg"] = *arg;
        return Value(o);
    };
    // An object that exists but has no Receiver, so that the component check fails and not the
    // path lookup.
    engine.world().create("Bare");
    const Case cases[] = {
        {binding("Target", "Receiver.Plain"), ""},
        {binding(Value::ref("Target"), "Receiver.Count", 3), ""},
        {binding("Target", "Receiver.Pick", Value::ref("Target")), ""},
        {binding("Target", "Receiver.Missing"), "Receiver has no method \"Missing\""},
        {binding("Target", "Nobody.Plain"), "unknown component type \"Nobody\""},
        {binding("Target", "Plain"), "not of the form Type.Method"},
        {binding("Target", "Receiver.Count", "three"), "Receiver.Count takes an int"},
        {binding("Nowhere", "Receiver.Plain"), "no object \"Nowhere\""},
        {binding("Bare", "Receiver.Plain"), "object \"Bare\" has no Receiver component"},
        {binding("Target", "Receiver.Pick", Value::ref("Nowhere")), "no object \"Nowhere\""},
        {Value("Receiver.Plain"), "expected {\"target\""},
    };
    for (const Case& c : cases) {
        // Only the data is checked, so no handler runs. Errors are compared by a fragment, but
        // valid data must give exactly an empty string.
        std::string error = FieldCodec<UIBinding>::check(c.data, context);
        if (c.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(UIButtonTest, LoadedBindingRunsAndReadsBack) {
    Value data(Value::Object{{"target", "Target"}, {"method", "Receiver.Say"}, {"arg", "yes"}});
    UIBinding b;
    ASSERT_EQ(FieldCodec<UIBinding>::check(data, context), "");
    // The check comes first and assign follows with the same context, so the path "Target"
    // resolves to the same object in both.
    FieldCodec<UIBinding>::assign(b, data, context);
    EXPECT_TRUE(b.invoke());
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Say yes"}));
    // Reading turns the object back into its path, so the data survives a load and a save.
    Value back = FieldCodec<UIBinding>::read(b);
    EXPECT_EQ(back.member("target")->asString(), "Target");
    EXPECT_EQ(back.member("method")->asString(), "Receiver.Say");
    EXPECT_EQ(back.member("arg")->asString(), "yes");
}

TEST_F(UIButtonTest, ImageSwapsItsPictureAndClampsItsFill) {
    auto* image = engine.world().create("Image")->AddComponent<UIImage>();
    image->sprite = Assets::texture("lock");
    image->fillAmount = 1.5f;
    frames();
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_EQ(commands()[0].texture->name, "lock");
    EXPECT_FLOAT_EQ(commands()[0].fill, 1);
    image->sprite = Assets::texture("unlock");
    frames();
    EXPECT_EQ(commands()[0].texture->name, "unlock");
}

TEST_F(UIButtonTest, CaptionsAndLabelsFitAgainWhenTheirTextSizeOrBoxChanges) {
    auto* b = button("Button", {0, 0, 200, 40});
    auto* label = engine.world().create("Label")->AddComponent<UIText>();
    label->rect = {0, 100, 200, 40};
    struct Step {
        const char* text;
        int fontSize;
        float width;
    };
    const char* longer = "A much longer caption";
    // The third step repeats the second, to show that an unchanged caption keeps its size. The
    // others change the text, the font size or the width alone, so a fit remembered from the step
    // before would be caught.
    const Step steps[] = {{"OK", 30, 200},   {longer, 30, 200}, {longer, 30, 200},
                          {longer, 20, 200}, {longer, 20, 400}, {"OK", 20, 400}};
    for (const Step& step : steps) {
        b->text = label->text = step.text;
        b->fontSize = label->fontSize = step.fontSize;
        b->rect.width = label->rect.width = step.width;
        frames();
        ASSERT_EQ(commands().size(), 3u);  // the button's face and caption, then the label
        // A caption keeps a margin of a tenth of the width; a label fills its rectangle.
        EXPECT_EQ(commands()[1].fontSize,
                  fittedFontSize(step.text, step.fontSize, {0.9f * step.width, 40}))
            << step.text << " " << step.fontSize << " " << step.width;
        EXPECT_EQ(commands()[2].fontSize,
                  fittedFontSize(step.text, step.fontSize, {step.width, 40}))
            << step.text << " " << step.fontSize << " " << step.width;
    }
    // Guards the steps themselves: 180 is 0.9 * 200, the caption's box. If the long text fitted at
    // 30, the comparisons above would not prove any shrinking.
    EXPECT_LT(fittedFontSize(longer, 30, {180, 40}), 30);  // the long text does not fit as asked
}

TEST_F(UIButtonTest, SliderFillFollowsTheValueWithinItsRange) {
    auto* hp = engine.world().create("HP")->AddComponent<UISlider>();
    hp->rect = {0, 0, 200, 10};
    hp->minValue = 0;
    hp->maxValue = 1000;
    hp->value = 985;
    frames();
    ASSERT_EQ(commands().size(), 2u);  // background, then fill
    // 985 of 1000 is 0.985 of the range, and 0.985 * 200 = 197 pixels.
    EXPECT_FLOAT_EQ(commands()[1].rect.width, 197);
    // setValue clamps what it stores, so -50 becomes 0. Writing the field directly bypasses that,
    // and normalizedValue has to limit the result instead.
    hp->setValue(-50);
    EXPECT_EQ(hp->value, 0);
    hp->value = 5000;  // drawn clamped
    EXPECT_FLOAT_EQ(hp->normalizedValue(), 1);
}

}  // namespace
