#pragma once

#include "engine/core/Assets.h"
#include "engine/gui/UIWidget.h"

namespace engine {

/// A picture; swap it by assigning sprite.
class UIImage : public UIWidget {
  public:
    /// The picture (empty: a plain box in the tint).
    Texture sprite;
    /// Part shown from the left edge, 0..1 (bars).
    float fillAmount = 1;

    void draw(GuiSystem& gui, const CanvasLayout& layout) const override;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<UIImage>& t);
};

}  // namespace engine
