#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Size in pixels of a text at a text size (lines split at '\n'), measured with the overlay's
/// typeface (FontFace::overlay); estimated when its file could not be read. The layout every
/// run uses, headless or windowed; the GL backend draws inside it.
Vec2 textExtent(std::string_view text, int fontSize);

/// The largest text size up to fontSize (at least 1) at which a text fits a box of size pixels.
int fittedFontSize(std::string_view text, int fontSize, Vec2 box);

/// textExtent for one text slot drawn every frame (a screen text): measured again only when the
/// text or the size changed.
class MeasuredText {
  public:
    Vec2 operator()(std::string_view text, int fontSize);

  private:
    std::string text_;
    int fontSize_ = 0;  // 0: nothing measured yet
    Vec2 extent_{0};
};

/// fittedFontSize for one text slot drawn every frame (a widget's caption): measured again only
/// when the text, the size asked or the box changed.
class FittedFontSize {
  public:
    int operator()(std::string_view text, int fontSize, Vec2 box);

  private:
    std::string text_;
    int fontSize_ = 0;
    Vec2 box_{-1};
    int fitted_ = 0;  // 0: nothing measured yet
};

}  // namespace engine
