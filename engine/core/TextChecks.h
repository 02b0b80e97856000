#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The offset of the first byte of text that does not begin a well-formed UTF-8 sequence, or
/// std::string_view::npos when all of it is UTF-8.
std::size_t invalidUtf8At(std::string_view text);

/// text for a message: each of its lines at most about most characters, a longer one cut in the
/// middle with a note of how much was left out.
std::string cutForMessage(std::string_view text, std::size_t most = 400);

}  // namespace engine
