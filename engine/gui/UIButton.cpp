#include "engine/gui/UIButton.h"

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

void UIButton::draw() const {
    drawPicture(overlayRect(), image, interactable ? color : Color{0.5f, 0.5f, 0.5f, color.a}, 1,
                text, screenFontSize(fontSize), DrawCommand::Role::Button);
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
