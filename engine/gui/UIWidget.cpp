/*
 * Lists widgets with the overlay service while they are enabled and works out their place on
 * screen. The object's position shifts rect, the layout places it by its anchors, and overlayRect
 * flips it to a top-left origin for the draw methods.
 */
#include "engine/gui/UIWidget.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/gui/GuiSystem.h"

namespace engine {

// A subclass that overrides this must call it too, or the widget is not added.
void UIWidget::OnEnable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->add(this);
}

void UIWidget::OnDisable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->remove(this);
}

Rect UIWidget::screenRect() const {
    if (GuiSystem* gui = GuiSystem::current())
        return screenRect(gui->layout());
    // Without a service there is no layout, so the anchors play no part.
    Vec3 at = transform().position();
    return {rect.x + at.x, rect.y + at.y, rect.width, rect.height};
}

Rect UIWidget::screenRect(const CanvasLayout& layout) const {
    Vec3 at = transform().position();
    return layout.place({rect.x + at.x, rect.y + at.y, rect.width, rect.height}, anchorMin,
                        anchorMax);
}

// The line is 4 wide at scale 2 and stays 1 at scale 0.25; the radius has no such floor.
BoxStyle UIWidget::screenBoxStyle(const CanvasLayout& layout) const {
    // The edge line grows with the layout but stays visible on small screens.
    return {cornerRadius * layout.scale, outline, std::max(1.0f, 2.0f * layout.scale)};
}

Rect UIWidget::overlayRect(const CanvasLayout& layout) const {
    Rect r = screenRect(layout);
    // On a screen 720 high, a rectangle at y 100 and 30 high gets y 590.
    return {r.x, layout.screen.y - r.y - r.height, r.width, r.height};
}

void UIWidget::Reflect(TypeBuilder<UIWidget>& t) {
    t.field("rect", &UIWidget::rect)
        .field("anchorMin", &UIWidget::anchorMin)
        .field("anchorMax", &UIWidget::anchorMax)
        .field("color", &UIWidget::color)
        .field("cornerRadius", &UIWidget::cornerRadius)
        .field("outline", &UIWidget::outline);
}

}  // namespace engine
