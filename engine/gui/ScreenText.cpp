/*
 * Shows a text component on the overlay: enabling it joins the overlay service's list, disabling
 * it leaves, and the service calls draw in between. The box is worked out anew at each draw, while
 * the measured extent behind it is kept.
 */
#include "engine/gui/ScreenText.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/TextMetrics.h"
#include "engine/gui/UIDrawing.h"

namespace engine {

void ScreenText::OnEnable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->add(this);
}

void ScreenText::OnDisable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->remove(this);
}

int ScreenText::effectiveFontSize() const {
    return fontSize > 0 ? fontSize : GUI::kDefaultFontSize;
}

Rect ScreenText::overlayRect() const {
    Vec2 size = measured_(text, effectiveFontSize());
    // Relies on the anchors being numbered row by row, three to a row. Value 5 gives column 2 and
    // row 1: the box ends at the point horizontally and is centred on it vertically.
    int column = static_cast<int>(anchor) % 3;  // left, centre, right
    int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    float top = static_cast<float>(Engine::current().screenHeight()) - pixelOffset.y;
    return {pixelOffset.x - size.x * 0.5f * static_cast<float>(column),
            top - size.y * 0.5f * static_cast<float>(row), size.x, size.y};
}

void ScreenText::draw(GuiSystem& gui) const {
    drawText(gui, overlayRect(), text, effectiveFontSize(), anchor, color);
}

void ScreenText::Reflect(TypeBuilder<ScreenText>& t) {
    t.field("text", &ScreenText::text)
        .field("pixelOffset", &ScreenText::pixelOffset)
        .field("fontSize", &ScreenText::fontSize)
        .field("color", &ScreenText::color)
        .field("anchor", &ScreenText::anchor);
}

}  // namespace engine
