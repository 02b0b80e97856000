#include "engine/gui/UIText.h"

#include "engine/gui/TextMetrics.h"
#include "engine/gui/UIDrawing.h"

namespace engine {

void UIText::draw() const {
    // A label keeps inside its rectangle: a text too long for it is drawn smaller.
    const Rect area = overlayRect();
    drawText(area, text, fittedFontSize(text, screenFontSize(fontSize), {area.width, area.height}),
             alignment, color);
}

void UIText::Reflect(TypeBuilder<UIText>& t) {
    t.base<UIWidget>()
        .field("text", &UIText::text)
        .field("fontSize", &UIText::fontSize)
        .field("alignment", &UIText::alignment);
}

}  // namespace engine
