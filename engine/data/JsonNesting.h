#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// How deep arrays and objects may nest in JSON the game reads: deeper text is refused before it
/// is parsed, so nothing that walks the data recurses without bound.
inline constexpr int kMaxJsonDepth = 256;

/// The offset of the first '[' or '{' of JSON text nested deeper than maxDepth (brackets inside
/// strings do not count), or std::string_view::npos.
std::size_t jsonTooDeepAt(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace engine
