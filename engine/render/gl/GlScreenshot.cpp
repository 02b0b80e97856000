/*
 * Copies the back buffer into top-down RGBA bytes and saves such bytes as a PNG, the pixel vector
 * being the only link between the two steps.
 */
#include "engine/render/gl/GlScreenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>

namespace engine::gl {

// Swaps row y with row height - 1 - y up to the middle: at height 5, rows 0-4 and 1-3 trade places
// and row 2 stays.
std::vector<std::uint8_t> readFramebuffer(int width, int height) {
    const std::size_t row = std::size_t(width) * 4;
    std::vector<std::uint8_t> pixels(row * std::size_t(height));
    // The buffer has no row padding; an alignment of 8 would pad a 3-pixel row from 12 to 16 bytes
    // and overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + std::ptrdiff_t(row * y),
                         pixels.begin() + std::ptrdiff_t(row * (y + 1)),
                         pixels.begin() + std::ptrdiff_t(row * (height - 1 - y)));
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;  // the window is opaque whatever the overlay's alpha left behind
    return pixels;
}

bool writePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    // The sign tests come first, since a negative size would turn huge as std::size_t.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) {
        error = "no frame to save";
        return false;
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write the screenshot \"" + file + "\"";
        return false;
    }
    return true;
}

}  // namespace engine::gl
