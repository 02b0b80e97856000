#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The offset of the first byte of text that does not begin a well-formed UTF-8 sequence, or
/// std::string_view::npos when all of it is UTF-8.
std::size_t invalidUtf8At(std::string_view text);

}  // namespace engine
