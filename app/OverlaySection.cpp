/*
 * Turns the draw commands held by the GUI system into JSON, one entry per command, in their order.
 * Each entry joins what was drawn with the object and component that drew it, and its rectangle is
 * the area covered on screen after rotation. Nothing is drawn or changed here.
 */
#include "app/OverlaySection.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/GameRunner.h"
#include "app/StateDocument.h"
#include "engine/gui/GuiSystem.h"

namespace app {
namespace {

using engine::DrawCommand;

const char* overlayKind(const DrawCommand& c) {
    // Text is tested before the role, so the caption of a button reports "text" and not "button".
    // Only a plain command falls through to the texture or box choice.
    if (c.kind == DrawCommand::Kind::Text)
        return "text";
    switch (c.role) {
        case DrawCommand::Role::Button:
            return "button";
        case DrawCommand::Role::Slider:
            return "slider";
        case DrawCommand::Role::Zone:
            return "zone";
        case DrawCommand::Role::Plain:
            break;
    }
    return c.kind == DrawCommand::Kind::Picture ? "texture" : "box";
}

/// Where the drawing lands on screen: its rectangle, or the bounds of it turned about the pivot.
engine::Rect overlayBounds(const DrawCommand& c) {
    // An unturned rectangle is returned as it is, free of the rounding that sine and cosine would
    // bring in.
    if (c.angle == 0)
        return c.rect;
    float r = c.angle * engine::math::kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    std::array<engine::Vec2, 4> corners{engine::Vec2{c.rect.x, c.rect.y},
                                        {c.rect.x + c.rect.width, c.rect.y},
                                        {c.rect.x, c.rect.y + c.rect.height},
                                        {c.rect.x + c.rect.width, c.rect.y + c.rect.height}};
    // Starting from opposite infinities lets the first corner set both bounds.
    engine::Vec2 low{INFINITY}, high{-INFINITY};
    // Each corner is turned about the pivot and widens the bounds. A 20 by 10 box at (0, 0) turned
    // 90 degrees about (10, 5) has corners at x 5 and 15 and y -5 and 15, so the result is (5, -5)
    // with size 10 by 20, up to rounding.
    for (engine::Vec2 p : corners) {
        engine::Vec2 d = p - c.pivot;
        engine::Vec2 turned{cs * d.x - sn * d.y + c.pivot.x, sn * d.x + cs * d.y + c.pivot.y};
        low = glm::min(low, turned);
        high = glm::max(high, turned);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

nlohmann::json overlayEntry(const DrawCommand& c, const engine::DrawnBy& by) {
    engine::Rect r = overlayBounds(c);
    nlohmann::json entry = {
        {"object", by.object.empty() ? nlohmann::json() : nlohmann::json(by.object)},
        {"component", std::string(by.component)},
        {"kind", overlayKind(c)},
        {"rect", {tidyNumber(r.x), tidyNumber(r.y), tidyNumber(r.width), tidyNumber(r.height)}}};
    // A text command always has a "text" key, even for an empty string; other kinds get one only
    // when they carry text.
    if (c.kind == DrawCommand::Kind::Text) {
        entry["text"] = c.text;
        entry["fontSize"] = c.fontSize;
    } else if (!c.text.empty()) {
        entry["text"] = c.text;
    }
    if (c.texture)
        entry["texture"] = c.texture->name;
    return entry;
}

nlohmann::json overlaySection(const GameRunner& runner) {
    nlohmann::json out = nlohmann::json::array();
    // Without a GUI system the section is an empty array.
    if (const auto* gui = runner.engine().system<engine::GuiSystem>()) {
        for (const DrawCommand& c : gui->commands())
            out.push_back(overlayEntry(c, gui->drawnBy(c)));
    }
    return out;
}

}  // namespace

void addOverlaySection() {
    StateDocument::addSection("overlay", overlaySection);
}

}  // namespace app
