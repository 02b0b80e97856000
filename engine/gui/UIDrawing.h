#pragma once

#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/gui/DrawCommand.h"
#include "engine/gui/TextMetrics.h"

namespace engine {

class GuiSystem;

/// Records a picture over an overlay rectangle, or a plain box in the colour when there is no
/// picture; fill is the part shown from the left edge.
void drawPicture(GuiSystem& gui, const Rect& overlayRect, const Texture& picture,
                 const Color& color, float fill = 1,
                 DrawCommand::Role role = DrawCommand::Role::Plain, const BoxStyle& style = {});
/// Records a text in an overlay rectangle (an empty text records nothing).
void drawText(GuiSystem& gui, const Rect& overlayRect, std::string_view text, int fontSize,
              TextAnchor alignment, const Color& color);
/// Records a caption centred on a box (none when empty), made smaller where it would not fit; fit
/// keeps the size found for the caption's next frames.
void drawCaption(GuiSystem& gui, const Rect& box, std::string_view caption, int captionSize,
                 FittedFontSize& fit);

}  // namespace engine
