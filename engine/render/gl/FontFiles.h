#pragma once

#include <string>
#include <vector>

namespace engine::gl {

/// Font files for the overlay texts, best first: what fontconfig picks among the installed
/// scalable TrueType and OpenType fonts for a bold DejaVu Sans, a bold sans-serif and a plain
/// sans-serif face. Empty when fontconfig finds none.
std::vector<std::string> overlayFontFiles();

}  // namespace engine::gl
