#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// Size in pixels of a text at a text size (lines split at '\n'), measured with the overlay's
/// typeface (FontFace::overlay); estimated when its file could not be read. The layout every
/// run uses, headless or windowed; the GL backend draws inside it.
Vec2 textExtent(const std::string& text, int fontSize);

/// The largest text size up to fontSize (at least 1) at which a text fits a box of size pixels.
int fittedFontSize(const std::string& text, int fontSize, Vec2 box);

}  // namespace engine
