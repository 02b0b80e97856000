#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/gui/DrawCommand.h"
#include "engine/gui/GUI.h"

namespace engine {

/// Records a picture over an overlay rectangle, or a plain box in the colour when there is no
/// picture; fill is the part shown from the left edge; a caption is centred on it, made smaller
/// where it would not fit.
void drawPicture(const Rect& overlayRect, const Texture& picture, const Color& color,
                 float fill = 1, const std::string& caption = "",
                 int captionSize = GUI::kDefaultFontSize,
                 DrawCommand::Role role = DrawCommand::Role::Plain, const BoxStyle& style = {});
/// Records a text in an overlay rectangle (an empty text records nothing).
void drawText(const Rect& overlayRect, const std::string& text, int fontSize, TextAnchor alignment,
              const Color& color);

}  // namespace engine
