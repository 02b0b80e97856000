#include "engine/gui/UIText.h"

#include "engine/gui/GuiSystem.h"

namespace engine {

void UIText::draw() const {
    GuiSystem* gui = GuiSystem::current();
    if (!gui || text.empty())
        return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = overlayRect();
    c.text = text;
    c.fontSize = fontSize;
    c.alignment = alignment;
    c.color = color;
    gui->record(std::move(c));
}

void UIText::Reflect(TypeBuilder<UIText>& t) {
    t.base<UIWidget>()
        .field("text", &UIText::text)
        .field("fontSize", &UIText::fontSize)
        .field("alignment", &UIText::alignment);
}

}  // namespace engine
