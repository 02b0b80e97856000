#include "engine/gui/UIText.h"

#include "engine/gui/UIDrawing.h"

namespace engine {

void UIText::draw(GuiSystem& gui, const CanvasLayout& layout) const {
    // A label keeps inside its rectangle: a text too long for it is drawn smaller.
    const Rect area = overlayRect(layout);
    drawText(gui, area, text, fit_(text, layout.fontSize(fontSize), {area.width, area.height}),
             alignment, color);
}

void UIText::Reflect(TypeBuilder<UIText>& t) {
    t.base<UIWidget>()
        .field("text", &UIText::text)
        .field("fontSize", &UIText::fontSize)
        .field("alignment", &UIText::alignment);
}

}  // namespace engine
