#include "engine/gui/UIText.h"

#include "engine/gui/UIDrawing.h"

namespace engine {

void UIText::draw() const {
    drawText(overlayRect(), text, screenFontSize(fontSize), alignment, color);
}

void UIText::Reflect(TypeBuilder<UIText>& t) {
    t.base<UIWidget>()
        .field("text", &UIText::text)
        .field("fontSize", &UIText::fontSize)
        .field("alignment", &UIText::alignment);
}

}  // namespace engine
