/*
 * Measures overlay texts and finds the size at which a text fits its box. Both go through
 * textExtent, so fitting and layout agree whether the typeface or the estimate is in use.
 */
#include "engine/gui/TextMetrics.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/FontFace.h"

namespace engine {
namespace {

// Without a font file: average advance 0.6 of the size, one size per line.
Vec2 estimatedExtent(std::string_view text, int fontSize) {
    int lines = 1, column = 0, widest = 0;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            ++lines;
            // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte character adds one
            // column.
            column = 0;
        } else if ((ch & 0xC0) != 0x80) {
            widest = std::max(widest, ++column);
        }
    }
    const float size = static_cast<float>(fontSize);
    // "ab\nabc" at size 10 gives 18 by 20; an empty text is still one line high.
    return {0.6f * size * static_cast<float>(widest), size * static_cast<float>(lines)};
}

}  // namespace

Vec2 textExtent(std::string_view text, int fontSize) {
    const FontFace& face = FontFace::overlay();
    return face.loaded() ? face.extent(text, fontSize) : estimatedExtent(text, fontSize);
}

int fittedFontSize(std::string_view text, int fontSize, Vec2 box) {
    int size = std::max(fontSize, 1);
    const Vec2 full = textExtent(text, size);
    if (full.x <= box.x && full.y <= box.y)
        return size;
    // Extents grow in proportion to the size: start at the proportional guess, then step down
    // past any rounding.
    const float ratio =
        std::min(full.x > 0 ? box.x / full.x : 1.0f, full.y > 0 ? box.y / full.y : 1.0f);
    // A text 100 wide at size 20 in a box 50 wide starts at 10.
    size = std::clamp(static_cast<int>(std::floor(static_cast<float>(size) * ratio)), 1, size);
    // Size 1 is returned even if the text still overflows the box.
    while (size > 1) {
        const Vec2 e = textExtent(text, size);
        if (e.x <= box.x && e.y <= box.y)
            break;
        --size;
    }
    return size;
}

Vec2 MeasuredText::operator()(std::string_view text, int fontSize) {
    if (fontSize_ == 0 || text != text_ || fontSize != fontSize_) {
        text_ = text;
        fontSize_ = fontSize;
        extent_ = textExtent(text, fontSize);
    }
    return extent_;
}

int FittedFontSize::operator()(std::string_view text, int fontSize, Vec2 box) {
    // fittedFontSize returns at least 1, so 0 can stand for an empty cache.
    if (fitted_ == 0 || text != text_ || fontSize != fontSize_ || box != box_) {
        text_ = text;
        fontSize_ = fontSize;
        box_ = box;
        fitted_ = fittedFontSize(text, fontSize, box);
    }
    return fitted_;
}

}  // namespace engine
