/*
 * Makes an enabled canvas known to the overlay service and fits its reference size to a screen.
 * Without a current GuiSystem, enabling and disabling do nothing.
 */
#include "engine/gui/UICanvas.h"

#include "engine/gui/GuiSystem.h"

namespace engine {

void UICanvas::OnEnable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->setCanvas(this);
}

void UICanvas::OnDisable() {
    if (GuiSystem* gui = GuiSystem::current())
        gui->clearCanvas(this);
}

CanvasLayout UICanvas::layoutFor(Vec2 screen) const {
    // The fields are read on each call, so a changed reference size counts from the next one.
    return CanvasLayout::fit({referenceWidth, referenceHeight}, screen);
}

void UICanvas::Reflect(TypeBuilder<UICanvas>& t) {
    t.field("referenceWidth", &UICanvas::referenceWidth)
        .field("referenceHeight", &UICanvas::referenceHeight);
}

}  // namespace engine
