#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/DrawCommand.h"
#include "engine/gui/TextMetrics.h"

namespace engine {

class GuiSystem;

/// Legacy screen text, drawn every frame while active and enabled at a pixel position with the
/// origin bottom-left; anchor says which point of the text sits there.
class ScreenText : public Component {
  public:
    /// The text.
    std::string text;
    /// Position in pixels, origin bottom-left.
    Vec2 pixelOffset{0};
    /// Text size in pixels (0: the default size).
    int fontSize = 0;
    /// Colour.
    Color color;
    /// Which point of the text box sits at pixelOffset.
    TextAnchor anchor = TextAnchor::UpperLeft;

    void OnEnable() override;
    void OnDisable() override;

    /// Text size used (fontSize, or the default).
    int effectiveFontSize() const;
    /// The text box in overlay pixels (origin top-left), from an estimated text extent.
    Rect overlayRect() const;
    /// Records the drawing (called by the overlay service).
    void draw(GuiSystem& gui) const;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<ScreenText>& t);

  private:
    mutable MeasuredText measured_;
};

}  // namespace engine
