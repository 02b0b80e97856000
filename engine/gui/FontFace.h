#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The overlay's typeface: one TrueType file, read headless and windowed alike, so a text
/// measures the same in both and the GL backend draws it inside the box it was measured for.
/// Text sizes are pixel heights (ascent to descent), as the overlay's font renderer takes them.
class FontFace {
  public:
    /// Size in pixels the advances are kept at (and the GL backend renders its atlas at).
    static constexpr float kReferenceSize = 40;

    /// The overlay's typeface, read on first use from the installed font file; an unreadable
    /// file is reported once and leaves it empty (texts are then measured by estimate).
    static const FontFace& overlay();

    /// Reads a font file; false with an error naming the file.
    bool load(const std::string& path, std::string& error);
    /// True once a file was read.
    bool loaded() const { return !bytes_.empty(); }
    /// The file read, and its bytes (for the GL backend's atlas).
    const std::string& file() const { return file_; }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

    /// Size in pixels of a text at a text size: the widest line's advances by the height of
    /// its lines ('\n' breaks a line; a trailing one adds none).
    Vec2 extent(std::string_view text, int size) const;

  private:
    // Advance at kReferenceSize of every character the atlas holds (U+0000..U+00FF); others
    // take the fallback's.
    std::array<float, 256> advances_{};
    float fallbackAdvance_ = 0;
    std::vector<unsigned char> bytes_;
    std::string file_;
};

}  // namespace engine
