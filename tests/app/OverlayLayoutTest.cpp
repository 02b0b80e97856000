/*
 * Checks where things are drawn, by running the binary at several screen sizes and reading the
 * rectangles in the dumped overlay. A script brings up a screen, play() returns the state, and
 * layoutOverlay() turns its entries into plain records for the geometric rules: on screen, text
 * within its box, no forbidden overlaps. Other tests pin the counter rows, the exact entries at
 * one size, and the agreement between a button's drawn place and the place where the pointer
 * presses it. The last needs two runs, since the coordinates come from the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gui/TextMetrics.h"
#include "tests/support/BinaryRunTest.h"

namespace {

using testsupport::BinaryRunTest;

/// One drawing of the state document's overlay.
struct OverlayDrawn {
    // The object is empty for a drawing that belongs to no scene object, such as the ad banner;
    // the component then tells who drew it.
    std::string object, component, kind, text;
    engine::Rect rect;
    int fontSize = 0;
};

// Keeps the order and number of the entries, so an index into the result is also the entry's place
// in the overlay. Object, component, kind and rect are required and throw when absent; text and
// font size fall back to "" and 0.
std::vector<OverlayDrawn> layoutOverlay(const nlohmann::json& state) {
    std::vector<OverlayDrawn> out;
    for (const auto& e : state.at("overlay")) {
        OverlayDrawn d;
        // A null object has to be caught here, because converting JSON null to a string throws.
        d.object = e.at("object").is_null() ? "" : e.at("object").get<std::string>();
        d.component = e.at("component");
        d.kind = e.at("kind");
        const auto& r = e.at("rect");
        // The array holds x, y, width and height in pixels, with the origin at the top left.
        d.rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        d.text = e.value("text", "");
        d.fontSize = e.value("fontSize", 0);
        out.push_back(d);
    }
    return out;
}

// The slack lets neighbours share an edge and absorbs float rounding. With a spanning 0 to 100 and
// b starting at 100, the test 100 < 99.99 fails, so they do not overlap; b starting at 99 would.
bool layoutOverlaps(const engine::Rect& a, const engine::Rect& b) {
    constexpr float slack = 0.01f;
    return a.x < b.x + b.width - slack && b.x < a.x + a.width - slack &&
           a.y < b.y + b.height - slack && b.y < a.y + a.height - slack;
}

std::string layoutDescribe(const OverlayDrawn& d) {
    return d.object + " (" + d.component + " " + d.kind + ") at [" + std::to_string(d.rect.x) +
           ", " + std::to_string(d.rect.y) + ", " + std::to_string(d.rect.width) + ", " +
           std::to_string(d.rect.height) + "]";
}

/// A screen size of the table.
struct LayoutSize {
    // Becomes the first part of a test name, so it is limited to letters, digits and underscores.
    const char* name;
    int width, height;
};

/// A screen of the game as a player reaches it from the main menu, with what must be on it
/// (object paths; "service:NAME" for a full-screen drawing of an engine service).
struct LayoutScreen {
    const char* name;
    // Usually ends in an expect line, so that a script which strays to another screen fails by
    // itself and not through a puzzling layout error.
    std::string script;
    // Needs just the objects whose absence would matter; the overlap and fit rules look at the
    // other drawings too.
    std::vector<std::string> shown;
};

// Each of these scripts extends the one before it, so a changed wait or click here shifts every
// later screen built on it.
const std::string kLayoutMenu = "store FirstRun 1\nframes 2\nclick \"UI Root/Start\"\nframes 60\n";
const std::string kLayoutSelection = kLayoutMenu + "click \"MainMenu/Play\"\nseconds 4\n";
const std::string kLayoutBriefing =
    kLayoutSelection + "click \"SelectLevel/Maps/Desert\"\nseconds 3\n";
// The first Desert mission after its opening interstitial, flying ahead towards a gun.
const std::string kLayoutFlight = kLayoutBriefing +
                                  "click \"Mission2Briefing/Start 4\"\nframes 5\nseconds 8\n"
                                  "click \"UI Root/Start\"\nzone 0 down\nseconds 3\n";

// Heavy damage brings up the continue offer; the player gives up.
const std::string kLayoutGiveUp = kLayoutFlight +
                                  "seconds 11\nzone 0 up\nseconds 45\n"
                                  "click \"UI Root/SaveMe/Skip\"\n";

// The table is a local static, so it is built on first use and references to its rows stay valid.
// Tests refer to a row by index. The two rows after giving up share one script and differ in the
// wait: after 3 seconds the full-screen ad is up, after 9 the failure panel.
const std::vector<LayoutScreen>& layoutScreens() {
    static const std::vector<LayoutScreen> table = {
        {"MainMenu",
         kLayoutMenu + "expect /frontend/currentState == 0\n",
         {"MainMenu/Play", "MainMenu/Exit", "MainMenu/Sound", "MainMenu/Music", "MainMenu/Rate",
          "MainMenu/Promo2", "Title Logo"}},
        {"Options",
         kLayoutMenu + "click \"MainMenu/Options\"\nseconds 3\n",
         {"Options/Music/Less", "Options/Music/Slider", "Options/Quality/Value",
          "Options/Tilt/More", "Options/Invert/Switch", "Options/Back"}},
        {"Selection",
         kLayoutSelection + "expect /frontend/currentState == 2\n",
         {"SelectLevel/Maps/Sea", "SelectLevel/Maps/DarkOcean 1", "SelectLevel/Back"}},
        {"Briefing",
         kLayoutBriefing + "expect /frontend/currentState == 8\n",
         {"Mission2Briefing/Start 4", "Mission2Briefing/Start 6", "Mission2Briefing/Back"}},
        {"MapInFlight",
         kLayoutFlight + "expect /frontend/currentState == 3\n",
         {"UI Root/Buttons/Pause", "UI Root/Buttons/Exit", "GUI/pause", "GUI/exit",
          "GUI/BulletText", "GUI/GuideTextLabel", "GUI/Health/Fill", "GUI/Health/Percent",
          "UI Root/Enemies", "Player", "_Touch Controller"}},
        {"PauseDialog",
         kLayoutFlight + "click \"UI Root/Buttons/Pause\"\nseconds 2\n"
                         "expect /frontend/currentState == 4\n",
         {"UI Root/Camera/Pause/Resume", "UI Root/Camera/Pause/Replay",
          "UI Root/Camera/Pause/Menu"}},
        {"ContinueOffer",
         kLayoutFlight + "seconds 11\nzone 0 up\nseconds 45\n"
                         "expect \"/objects/UI Root~1SaveMe/active\" == true\n",
         {"UI Root/SaveMe/Watch", "UI Root/SaveMe/Skip", "UI Root/SaveMe/Title"}},
        {"FirstRunGuide",
         "frames 2\ncall AllGUI.PressedPlayMissionBriefing @Mission4Briefing\nframes 5\nseconds 8\n"
         "click \"UI Root/Start\"\nframes 2\nexpect \"/objects/UI Root~1Guide/active\" == true\n",
         {"UI Root/Guide", "GUI/BulletText"}},
        {"InterstitialAfterGivingUp",
         kLayoutGiveUp + "seconds 3\n",
         {"service:SimulatedAdService"}},
        {"MissionFailed",
         kLayoutGiveUp + "seconds 9\nexpect \"/objects/UI Root~1Failed/active\" == true\n",
         {"UI Root/Failed/Replay", "UI Root/Failed/Menu", "UI Root/Failed/Title"}},
    };
    return table;
}

// Shapes run from 4:3 to 20:9, so both narrow and wide layouts are covered. Six sizes times ten
// screens make 60 runs of the layout test.
const LayoutSize kLayoutSizes[] = {{"Phone16x9", 1280, 720},  {"Phone19_5x9", 2340, 1080},
                                   {"Phone20x9", 2400, 1080}, {"Tablet4x3", 1024, 768},
                                   {"Small4x3", 800, 600},    {"FullHd", 1920, 1080}};

/// Runs the game binary on the shipped data with the simulated ad service.
class OverlayLayout : public BinaryRunTest {
  protected:
    // Returns null after a failed run, having already recorded the failure with the binary's error
    // output; callers stop on null to avoid exceptions from at().
    nlohmann::json play(const std::string& script, const LayoutSize& size) {
        const Result r =
            run("--headless --dt 0.05 --scene 'main menu' --data-root '" +
                std::string(RF_DATA_DIR) + "' --size " + std::to_string(size.width) + "x" +
                std::to_string(size.height) + " --script '" + writeScript(script) + "' --dump -");
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json();
    }
};

/// What the layout rules treat as one thing: the touch zones one by one, a legacy button, a
/// widget or a display with all its drawings.
std::string layoutOwner(const OverlayDrawn& d, std::size_t index) {
    // Touch zones share one object and component, so without the index they would count as one
    // owner and an overlap between two zones would be skipped.
    if (d.kind == "zone")
        return "zone " + std::to_string(index);
    return d.object + "/" + d.component;
}

class OverlayLayoutAt : public OverlayLayout,
                        public ::testing::WithParamInterface<std::tuple<LayoutSize, std::size_t>> {
};

// Works in three passes: sort the drawings into items and banners while checking text sizes,
// compare the items with the screen, the banners and one another, then look for the objects the
// screen must show.
TEST_P(OverlayLayoutAt, EverythingFitsTheScreen) {
    const LayoutSize& size = std::get<0>(GetParam());
    const LayoutScreen& screen = layoutScreens()[std::get<1>(GetParam())];
    const nlohmann::json state = play(screen.script, size);
    ASSERT_FALSE(state.is_null());
    const std::vector<OverlayDrawn> drawn = layoutOverlay(state);
    const engine::Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    // Something that merely touches the screen's edge counts as off screen, so panels parked
    // beside it are ignored.
    auto onScreen = [&](const OverlayDrawn& d) { return layoutOverlaps(d.rect, whole); };
    // Stricter than onScreen: the whole rectangle must fit, with a hundredth of a pixel allowed
    // for rounding.
    auto inside = [&](const engine::Rect& r) {
        return r.x >= -0.01f && r.y >= -0.01f && r.x + r.width <= whole.width + 0.01f &&
               r.y + r.height <= whole.height + 0.01f;
    };
    // Looks at the size alone, not the position, with half a pixel of tolerance.
    auto coversScreen = [&](const OverlayDrawn& d) {
        return d.rect.width >= whole.width - 0.5f && d.rect.height >= whole.height - 0.5f;
    };

    // The legacy on-screen buttons are the pictures of objects that carry a button component.
    std::set<std::string> legacyButtons;
    // The keys of this object are the same paths that the overlay entries carry, which is what
    // lets the two be matched.
    for (const auto& [path, object] : state.at("objects").items()) {
        const auto& components = object.at("components");
        if (components.contains("pause") || components.contains("exitMission"))
            legacyButtons.insert(path);
    }
    // A legacy button is drawn as a plain texture, so its kind alone would not show that it can be
    // pressed; the set built above tells.
    auto interactive = [&](const OverlayDrawn& d) {
        return d.kind == "button" || d.kind == "zone" ||
               (d.kind == "texture" && legacyButtons.count(d.object));
    };
    // Drawings with the same group may lie over each other, as the health fill does over its
    // background. Each counter is a group of its own, so two counters may not overlap. The radar
    // is recognised by component, since its object is the player.
    auto hudGroup = [&](const OverlayDrawn& d) -> std::string {
        if (d.component == "RadarSystem")
            return "radar";
        if (d.object.starts_with("GUI/Health") || d.object.starts_with("UI Root/Health"))
            return "health";
        if (d.object.starts_with("UI Root/Enemies"))  // the count and its panel
            return "enemies left";
        if (d.component == "ScreenText" && d.object.starts_with("GUI/"))
            return "counter " + d.object;
        return "";
    };

    auto widget = [](const OverlayDrawn& d) {
        return d.component == "UIText" || d.component == "UIImage" || d.component == "UIButton" ||
               d.component == "UISlider";
    };

    // Controls, displays and dialog widgets on screen; full-screen tap catchers and ads cover it
    // all. group names the display a drawing belongs to ("" for the rest).
    struct LayoutItem {
        std::string owner, group;
        // Points into drawn, which must therefore stay unchanged while items and banners are in
        // use.
        const OverlayDrawn* d;
    };
    std::vector<LayoutItem> items;
    std::vector<const OverlayDrawn*> banners;
    // The order of the steps counts: text is measured before full-screen drawings are dropped, so
    // their captions are checked too, and they are dropped before the ad test, so a full-screen ad
    // is not taken for a banner.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const OverlayDrawn& d = drawn[i];
        if (!onScreen(d))
            continue;
        // ScreenText is left out here; its rectangles are judged as counters further down.
        if (d.kind == "text" && d.component != "ScreenText") {
            // A widget's or service's text lies inside its box.
            engine::Vec2 extent = engine::textExtent(d.text, d.fontSize);
            EXPECT_LE(extent.x, d.rect.width + 0.5f)
                << "text spills: \"" << d.text << "\" of " << layoutDescribe(d);
            EXPECT_LE(extent.y, d.rect.height + 0.5f)
                << "text spills: \"" << d.text << "\" of " << layoutDescribe(d);
        }
        // A full-screen drawing would overlap everything, so it takes no part in the item rules;
        // the shown list below can still find it.
        if (coversScreen(d))
            continue;
        if (d.component == "SimulatedAdService") {
            banners.push_back(&d);
            continue;
        }
        // What is neither a control, a display nor a widget, such as a decorative texture, is not
        // held to the overlap rules.
        std::string group = hudGroup(d);
        if (interactive(d) || !group.empty() || widget(d))
            items.push_back({layoutOwner(d, i), group, &d});
    }
    // The items already overlap the screen, so a failure here means a drawing cut off by an edge.
    for (const LayoutItem& item : items)
        EXPECT_TRUE(inside(item.d->rect)) << "partly off screen: " << layoutDescribe(*item.d);

    for (std::size_t i = 0; i < items.size(); ++i) {
        const LayoutItem& a = items[i];
        for (const OverlayDrawn* banner : banners)
            EXPECT_FALSE(layoutOverlaps(a.d->rect, banner->rect))
                << layoutDescribe(*a.d) << " under the ad banner " << layoutDescribe(*banner);
        // Starting at i + 1 compares each pair once and no item with itself.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const LayoutItem& b = items[j];
            // One owner may draw several overlapping parts, such as a button and its caption.
            if (a.owner == b.owner || !layoutOverlaps(a.d->rect, b.d->rect))
                continue;
            // Two controls may never overlap, as a press there would be ambiguous. Otherwise a
            // pair fails only if a display is involved and the groups differ: the radar over a
            // counter fails, the health percentage over the health fill passes, and a text widget
            // over an image widget, both without a group, passes.
            const bool bothInteractive = interactive(*a.d) && interactive(*b.d);
            // Nothing lies over a display but the display itself.
            const bool hudInvolved = !a.group.empty() || !b.group.empty();
            if (bothInteractive || (hudInvolved && a.group != b.group))
                ADD_FAILURE() << layoutDescribe(*a.d) << " overlaps " << layoutDescribe(*b.d);
        }
    }

    for (const std::string& path : screen.shown) {
        // The prefix "service:" is 8 characters long, so substr(8) leaves the component name. Such
        // an entry asks for a drawing as large as the screen.
        if (path.starts_with("service:")) {
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                    [&](const OverlayDrawn& d) {
                                        return d.component == path.substr(8) && coversScreen(d);
                                    }))
                << path << " covers no screen";
            continue;
        }
        // One visible drawing of the object is enough. The second search covers drawings that were
        // kept out of items, such as plain textures and full-screen panels, and demands that they
        // fit as well.
        const bool found =
            std::any_of(items.begin(), items.end(),
                        [&](const LayoutItem& item) { return item.d->object == path; }) ||
            std::any_of(drawn.begin(), drawn.end(), [&](const OverlayDrawn& d) {
                return d.object == path && onScreen(d) && inside(d.rect);
            });
        EXPECT_TRUE(found) << path << " is not on screen";
    }
}

// Taking the range from the table's size brings a new row in without a change here. Names join
// both parts, as in Phone16x9_MainMenu.
INSTANTIATE_TEST_SUITE_P(SizesAndScreens, OverlayLayoutAt,
                         ::testing::Combine(::testing::ValuesIn(kLayoutSizes),
                                            ::testing::Range<std::size_t>(0,
                                                                          layoutScreens().size())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    layoutScreens()[std::get<1>(info.param)].name;
                         });

class CountersAt : public OverlayLayout, public ::testing::WithParamInterface<LayoutSize> {};

// Checks that each label shares its number's top edge and font size and ends to the left of it,
// and that the rows follow one another downwards without overlapping.
TEST_P(CountersAt, LabelsSitOnTheirNumbersRows) {
    const nlohmann::json state = play(kLayoutFlight, GetParam());
    ASSERT_FALSE(state.is_null());
    const std::vector<OverlayDrawn> drawn = layoutOverlay(state);
    // Gives the first drawing of the object, or null when there is none; the assertion below must
    // come before the pointers are used.
    auto find = [&](const std::string& path) {
        auto it = std::find_if(drawn.begin(), drawn.end(),
                               [&](const OverlayDrawn& d) { return d.object == path; });
        return it == drawn.end() ? nullptr : &*it;
    };
    // Carries the bottom of the previous row; 0 makes the first row start at or below the top of
    // the screen.
    float lastBottom = 0;
    for (const char* row : {"GUI/BulletText", "GUI/MissileText", "GUI/GuideText"}) {
        SCOPED_TRACE(row);
        const OverlayDrawn* number = find(row);
        const OverlayDrawn* label = find(std::string(row) + "Label");
        ASSERT_TRUE(number && label);
        EXPECT_FLOAT_EQ(label->rect.y, number->rect.y);
        EXPECT_EQ(label->fontSize, number->fontSize);
        EXPECT_LT(label->rect.x + label->rect.width, number->rect.x);
        EXPECT_GE(number->rect.y, lastBottom) << "rows apart";
        lastBottom = number->rect.y + number->rect.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CountersAt, ::testing::ValuesIn(kLayoutSizes),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins exact values at one size, so a change in scaling or in the entry format shows here even if
// the general layout rules still hold.
TEST_F(OverlayLayout, EntriesNameWhoDrewWhatWhereInScreenPixels) {
    const nlohmann::json state = play(kLayoutFlight, {"Phone20x9", 2400, 1080});
    ASSERT_FALSE(state.is_null());
    const nlohmann::json& overlay = state.at("overlay");
    // The object is passed as JSON, not as a string, so that nullptr can select the entries that
    // have no object.
    auto entries = [&](const nlohmann::json& object, const std::string& component,
                       const std::string& kind) {
        std::vector<nlohmann::json> out;
        for (const auto& e : overlay) {
            if (e.at("object") == object && e.at("component") == component && e.at("kind") == kind)
                out.push_back(e);
        }
        return out;
    };
    // The exit button pinned to the upper-right corner: a 60 x 60 icon at 16 pixels from the
    // right and 8 from the top of the canvas, one and a half times as large on this screen.
    const auto exit = entries("UI Root/Buttons/Exit", "UIButton", "button");
    ASSERT_EQ(exit.size(), 1u);
    // The scale is 1080 / 720 = 1.5, so the icon is 90 pixels wide and its margins are 24 and 12:
    // x = 2400 - 24 - 90 = 2286 and y = 12.
    EXPECT_EQ(exit[0].at("rect"), (nlohmann::json{2286, 12, 90, 90}));
    EXPECT_EQ(exit[0].at("texture"), "exit_button");
    EXPECT_TRUE(entries("UI Root/Buttons/Exit", "UIButton", "text").empty())
        << "an icon, no caption";
    EXPECT_EQ(entries("_Touch Controller", "TouchController", "zone").size(), 5u);
    EXPECT_EQ(entries("_Touch Controller", "TouchController", "texture").size(), 5u)
        << "an icon on every zone";
    EXPECT_EQ(entries("_Touch Controller", "TouchController", "text").size(), 5u)
        << "a caption on every zone";
    // The legacy pair is drawn as the mission menu and the way out, unlike the corner's pair.
    const auto legacyPause = entries("GUI/pause", "ScreenTexture", "texture");
    const auto legacyExit = entries("GUI/exit", "ScreenTexture", "texture");
    ASSERT_EQ(legacyPause.size(), 1u);
    ASSERT_EQ(legacyExit.size(), 1u);
    EXPECT_EQ(legacyPause[0].at("texture"), "menu_button");
    EXPECT_EQ(legacyExit[0].at("texture"), "leave_button");
    EXPECT_FALSE(entries("Player", "RadarSystem", "texture").empty());
    EXPECT_EQ(entries("UI Root/Health/Slider", "UISlider", "slider").size(), 2u);
    const auto gun = entries("GUI/BulletText", "ScreenText", "text");
    ASSERT_EQ(gun.size(), 1u);
    // Compared with the count in the same dump, so the test does not depend on how many rounds
    // were fired on the way.
    EXPECT_EQ(gun[0].at("text"), std::to_string(state.at("game").at("c_bulletCount").get<int>()));
    // The product is 37.5 and the expected size 37: the fraction is dropped, not rounded up.
    EXPECT_EQ(gun[0].at("fontSize"), 37);  // 40 on the 2560-wide layout, times 2400 / 2560
    const auto banner = entries(nullptr, "SimulatedAdService", "box");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_TRUE(banner[0].at("text").get<std::string>().starts_with("Ad "));
}

/// A button found in one run is pressed by the pointer at its drawn centre in a second run.
struct LayoutPointerCase {
    const char* name;
    // Run twice, once to locate the button and once to press it, so it must lead to the same
    // layout both times.
    std::string before;  // script up to the screen with the button
    std::string object;  // the button
    std::string after;   // what to run after the press, ending in the checks
};

class PointerAt : public OverlayLayout,
                  public ::testing::WithParamInterface<std::tuple<LayoutSize, LayoutPointerCase>> {
};

// The pointer goes to the drawn centre instead of naming the object, so a mismatch between the
// drawing and the area that takes presses is caught.
TEST_P(PointerAt, PressesTheButtonWhereItIsDrawn) {
    const auto& [size, c] = GetParam();
    const nlohmann::json state = play(c.before, size);
    ASSERT_FALSE(state.is_null());
    const std::vector<OverlayDrawn> drawn = layoutOverlay(state);
    // Captions are skipped so that the centre is that of the button's face and not of its text.
    auto it = std::find_if(drawn.begin(), drawn.end(), [&](const OverlayDrawn& d) {
        return d.object == c.object && d.kind != "text";
    });
    ASSERT_NE(it, drawn.end()) << c.object << " is not drawn";
    // The pointer command takes pixels with the origin bottom-left.
    const int x = static_cast<int>(it->rect.x + it->rect.width / 2);
    // Overlay rectangles count y from the top, so the centre is subtracted from the height. A 90 x
    // 90 button at (2286, 12) on a 2400 x 1080 screen is pressed at x = 2331, y = 1080 - 57 =
    // 1023.
    const int y = size.height - static_cast<int>(it->rect.y + it->rect.height / 2);
    // The frames after the press give the game time to act on it before the case's own checks run.
    const nlohmann::json after = play(c.before + "pointer " + std::to_string(x) + " " +
                                          std::to_string(y) + "\nframes 3\n" + c.after,
                                      size);
    EXPECT_FALSE(after.is_null());
}

// The states expected are those of the screens table: 0 for the main menu, 2 for the selection and
// 4 for the pause dialog. The legacy button must also stop time.
const LayoutPointerCase kLayoutPointerCases[] = {
    {"MenuPlay", kLayoutMenu, "MainMenu/Play", "seconds 4\nexpect /frontend/currentState == 2\n"},
    {"SelectionBack", kLayoutSelection, "SelectLevel/Back", "expect /frontend/currentState == 0\n"},
    {"PauseButton", kLayoutFlight, "UI Root/Buttons/Pause", "expect /frontend/currentState == 4\n"},
    {"LegacyPauseButton", kLayoutFlight, "GUI/pause",
     "expect /frontend/currentState == 4\nexpect /timeScale == 0\n"},
};

// Six sizes times four buttons make 24 cases of two runs each.
INSTANTIATE_TEST_SUITE_P(SizesAndButtons, PointerAt,
                         ::testing::Combine(::testing::ValuesIn(kLayoutSizes),
                                            ::testing::ValuesIn(kLayoutPointerCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
