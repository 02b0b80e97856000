#include "engine/gui/TextMetrics.h"

#include <algorithm>

namespace engine {

Vec2 textExtent(const std::string& text, int fontSize) {
    // Average glyph advance 0.6 em, line height 1.25 em; UTF-8 continuation bytes add nothing.
    int lines = 1, column = 0, widest = 0;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            ++lines;
            column = 0;
        } else if ((ch & 0xC0) != 0x80) {
            widest = std::max(widest, ++column);
        }
    }
    float em = static_cast<float>(fontSize);
    return {0.6f * em * static_cast<float>(widest), 1.25f * em * static_cast<float>(lines)};
}

}  // namespace engine
