#include "engine/gui/UIDrawing.h"

#include <utility>

#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/TextMetrics.h"

namespace engine {

void drawPicture(const Rect& overlayRect, const Texture& picture, const Color& color, float fill,
                 const std::string& caption, int captionSize, DrawCommand::Role role,
                 const BoxStyle& style) {
    GuiSystem* gui = GuiSystem::current();
    if (!gui)
        return;
    DrawCommand c;
    c.kind = picture ? DrawCommand::Kind::Picture : DrawCommand::Kind::Box;
    c.rect = overlayRect;
    c.texture = picture;
    c.color = color;
    c.fill = fill;
    c.role = role;
    c.style = style;
    gui->record(std::move(c));
    if (caption.empty())
        return;
    // A caption keeps a margin of a tenth of the width inside its box.
    const Vec2 room{0.9f * overlayRect.width, overlayRect.height};
    drawText(overlayRect, caption, fittedFontSize(caption, captionSize, room),
             TextAnchor::MiddleCenter, Color{});
}

void drawText(const Rect& overlayRect, const std::string& text, int fontSize, TextAnchor alignment,
              const Color& color) {
    GuiSystem* gui = GuiSystem::current();
    if (!gui || text.empty())
        return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = overlayRect;
    c.text = text;
    c.fontSize = fontSize;
    c.alignment = alignment;
    c.color = color;
    gui->record(std::move(c));
}

}  // namespace engine
