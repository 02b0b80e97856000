/*
 * Turns pictures, texts and captions into draw commands for the overlay service. A caption is
 * sized first, then passes through drawText like other texts, and both drawText and drawPicture
 * fill their command inside GuiSystem::record.
 */
#include "engine/gui/UIDrawing.h"

#include "engine/gui/GuiSystem.h"

namespace engine {

void drawPicture(GuiSystem& gui, const Rect& overlayRect, const Texture& picture,
                 const Color& color, float fill, DrawCommand::Role role, const BoxStyle& style) {
    // The lambda captures the arguments by reference, so it is valid only until this function
    // returns.
    gui.record([&](DrawCommand& c) {
        c.kind = picture ? DrawCommand::Kind::Picture : DrawCommand::Kind::Box;
        c.rect = overlayRect;
        c.texture = picture;
        c.color = color;
        c.fill = fill;
        c.role = role;
        c.style = style;
    });
}

void drawText(GuiSystem& gui, const Rect& overlayRect, std::string_view text, int fontSize,
              TextAnchor alignment, const Color& color) {
    if (text.empty())
        return;
    gui.record([&](DrawCommand& c) {
        c.kind = DrawCommand::Kind::Text;
        c.rect = overlayRect;
        c.text = text;
        c.fontSize = fontSize;
        c.alignment = alignment;
        c.color = color;
    });
}

void drawCaption(GuiSystem& gui, const Rect& box, std::string_view caption, int captionSize,
                 FittedFontSize& fit) {
    if (caption.empty())
        return;
    // A caption keeps a margin of a tenth of the width inside its box.
    const Vec2 room{0.9f * box.width, box.height};
    // A box 200 wide leaves 180 for fitting, but the text is placed in the whole box, so centring
    // splits the margin between both sides.
    drawText(gui, box, caption, fit(caption, captionSize, room), TextAnchor::MiddleCenter, Color{});
}

}  // namespace engine
