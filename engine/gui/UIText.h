#pragma once

#include <string>

#include "engine/gui/DrawCommand.h"
#include "engine/gui/TextMetrics.h"
#include "engine/gui/UIWidget.h"

namespace engine {

/// A text label.
class UIText : public UIWidget {
  public:
    /// The text shown.
    std::string text;
    /// Text size in pixels.
    int fontSize = 14;
    /// Placement inside the rectangle.
    TextAnchor alignment = TextAnchor::MiddleCenter;

    void draw(GuiSystem& gui, const CanvasLayout& layout) const override;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<UIText>& t);

  private:
    mutable FittedFontSize fit_;
};

}  // namespace engine
