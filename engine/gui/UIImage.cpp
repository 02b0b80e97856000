/*
 * Records a sprite in the widget's overlay rectangle, with the fill clamped only for drawing: a
 * fillAmount of 1.5 shows as 1 and the field stays 1.5.
 */
#include "engine/gui/UIImage.h"

#include "engine/gui/UIDrawing.h"

namespace engine {

void UIImage::draw(GuiSystem& gui, const CanvasLayout& layout) const {
    drawPicture(gui, overlayRect(layout), sprite, color, math::clamp01(fillAmount),
                DrawCommand::Role::Plain, screenBoxStyle(layout));
}

void UIImage::Reflect(TypeBuilder<UIImage>& t) {
    t.base<UIWidget>().field("sprite", &UIImage::sprite).field("fillAmount", &UIImage::fillAmount);
}

}  // namespace engine
