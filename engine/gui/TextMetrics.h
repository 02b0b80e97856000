#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// Estimated size in pixels of a text at a font size (lines split at '\n'): the layout the
/// headless overlay uses; the GL backend draws inside it.
Vec2 textExtent(const std::string& text, int fontSize);

}  // namespace engine
