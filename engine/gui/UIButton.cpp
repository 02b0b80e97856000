/*
 * Runs a button's press handlers and records its picture and caption for the frame. Press goes
 * through pressable, which also asks whether the component is active and enabled, while draw looks
 * at interactable alone.
 */
#include "engine/gui/UIButton.h"

#include <algorithm>

#include "engine/gui/GuiSystem.h"
#include "engine/gui/UIDrawing.h"

namespace engine {

bool UIButton::Press() {
    if (!pressable())
        return false;
    invokeAll(onClick);
    return true;
}

bool UIButton::pressable() const {
    return interactable && isActiveAndEnabled();
}

void UIButton::draw(GuiSystem& gui, const CanvasLayout& layout) const {
    // The grey keeps the tint's alpha. When lit, a 0.5 channel becomes 0.71 and a 0.8 one stops at
    // 1; the added 0.06 lifts black too, which scaling alone would leave at 0.
    Color face = interactable ? color : Color{0.5f, 0.5f, 0.5f, color.a};
    // The button under the mouse lights up.
    if (interactable && gui.hoveredButton() == this)
        face = {std::min(1.0f, face.r * 1.3f + 0.06f), std::min(1.0f, face.g * 1.3f + 0.06f),
                std::min(1.0f, face.b * 1.3f + 0.06f), face.a};
    const Rect area = overlayRect(layout);
    drawPicture(gui, area, image, face, 1, DrawCommand::Role::Button, screenBoxStyle(layout));
    // captionFit_ is mutable so that this const method can keep the size found between frames.
    drawCaption(gui, area, text, layout.fontSize(fontSize), captionFit_);
}

void UIButton::Reflect(TypeBuilder<UIButton>& t) {
    t.base<UIWidget>()
        .field("text", &UIButton::text)
        .field("fontSize", &UIButton::fontSize)
        .field("image", &UIButton::image)
        .field("interactable", &UIButton::interactable)
        .field("onClick", &UIButton::onClick)
        .field("onPointerEnter", &UIButton::onPointerEnter)
        .field("onPointerExit", &UIButton::onPointerExit)
        .method("Press", &UIButton::Press);
}

}  // namespace engine
