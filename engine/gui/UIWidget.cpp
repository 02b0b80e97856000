#include "engine/gui/UIWidget.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSystem.h"

namespace engine {

void UIWidget::OnEnable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->add(this);
}

void UIWidget::OnDisable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->remove(this);
}

Rect UIWidget::screenRect() const {
    Vec3 at = transform().position();
    Rect laid{rect.x + at.x, rect.y + at.y, rect.width, rect.height};
    GuiSystem* gui = GuiSystem::current();
    return gui ? gui->layout().place(laid, anchorMin, anchorMax) : laid;
}

int UIWidget::screenFontSize(int size) const {
    GuiSystem* gui = GuiSystem::current();
    return gui ? gui->layout().fontSize(size) : size;
}

BoxStyle UIWidget::screenBoxStyle() const {
    GuiSystem* gui = GuiSystem::current();
    const float scale = gui ? gui->layout().scale : 1.0f;
    // The edge line grows with the layout but stays visible on small screens.
    return {cornerRadius * scale, outline, std::max(1.0f, 2.0f * scale)};
}

Rect UIWidget::overlayRect() const {
    Rect r = screenRect();
    float screenHeight = static_cast<float>(Engine::current().screenHeight());
    return {r.x, screenHeight - r.y - r.height, r.width, r.height};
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
