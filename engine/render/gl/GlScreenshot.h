#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

/// RGBA pixels of the current framebuffer, top row first (as image files store them).
std::vector<std::uint8_t> readFramebuffer(int width, int height);
/// Writes RGBA pixels (top row first) as a PNG file; false with error.
bool writePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

}  // namespace engine::gl
