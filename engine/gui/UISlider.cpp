/*
 * Keeps a value in a range and records it as a track with a fill over it. The value is clamped
 * again when read, because the public field can be set without setValue.
 */
#include "engine/gui/UISlider.h"

#include <algorithm>

#include "engine/gui/UIDrawing.h"

namespace engine {

void UISlider::setValue(float newValue) {
    // std::clamp needs its lower bound first, so the ends are sorted: in a range from 10 to 0, 12
    // becomes 10.
    value = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float UISlider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: 4 between 10 and 0 gives 0.6.
    if (maxValue == minValue)
        return 0;
    return math::clamp01((value - minValue) / (maxValue - minValue));
}

void UISlider::draw(GuiSystem& gui, const CanvasLayout& layout) const {
    Rect area = overlayRect(layout);
    // The track in the widget's corners; the fill with no edge of its own.
    BoxStyle style = screenBoxStyle(layout);
    drawPicture(gui, area, background, Color{0.2f, 0.2f, 0.2f, 0.6f}, 1, DrawCommand::Role::Slider,
                style);
    Rect filled = area;
    // Only the width shrinks, so the left edge stays put: 200 pixels at 0.25 become 50.
    filled.width *= normalizedValue();
    style.outline = Color{0, 0, 0, 0};
    drawPicture(gui, filled, fill, color, 1, DrawCommand::Role::Slider, style);
}

void UISlider::Reflect(TypeBuilder<UISlider>& t) {
    t.base<UIWidget>()
        .field("value", &UISlider::value)
        .field("minValue", &UISlider::minValue)
        .field("maxValue", &UISlider::maxValue)
        .field("background", &UISlider::background)
        .field("fill", &UISlider::fill);
}

}  // namespace engine
