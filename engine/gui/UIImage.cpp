#include "engine/gui/UIImage.h"

#include "engine/gui/UIDrawing.h"

namespace engine {

void UIImage::draw() const {
    drawPicture(overlayRect(), sprite, color, math::clamp01(fillAmount), "", 0,
                DrawCommand::Role::Plain, screenBoxStyle());
}

void UIImage::Reflect(TypeBuilder<UIImage>& t) {
    t.base<UIWidget>().field("sprite", &UIImage::sprite).field("fillAmount", &UIImage::fillAmount);
}

}  // namespace engine
