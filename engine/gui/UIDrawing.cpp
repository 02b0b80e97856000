#include "engine/gui/UIDrawing.h"

#include "engine/gui/GuiSystem.h"

namespace engine {

void drawPicture(const Rect& overlayRect, const Texture& picture, const Color& color, float fill,
                 const std::string& caption) {
    GuiSystem* gui = GuiSystem::current();
    if (!gui)
        return;
    DrawCommand c;
    c.kind = picture ? DrawCommand::Kind::Picture : DrawCommand::Kind::Box;
    c.rect = overlayRect;
    c.texture = picture;
    c.color = color;
    c.fill = fill;
    gui->record(c);
    if (!caption.empty()) {
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.rect = overlayRect;
        text.text = caption;
        text.alignment = TextAnchor::MiddleCenter;
        gui->record(std::move(text));
    }
}

}  // namespace engine
