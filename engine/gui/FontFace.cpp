/*
 * Measures overlay text from the advance widths of a TrueType font. load reads the file and fills
 * a table of advances for the first 256 code points at kReferenceSize; extent then decodes UTF-8
 * text and adds up those advances, scaled to the wanted size. overlay loads one shared face on
 * first use, and a failed load is logged once and not tried again.
 */
#include "engine/gui/FontFace.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Debian's fonts-dejavu-core, a dependency of the game (the browser build packs it at this path).
constexpr const char* kOverlayFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Decodes one UTF-8 character at text[at], moving at past it; a malformed sequence gives
// U+FFFD and moves one byte.
unsigned decodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    // The length is checked before the following bytes are read, so a sequence cut off at the end
    // of the text never reads beyond it.
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2, the mask 0x1F
    // and the start value 3; the next byte gives 3 * 64 + 41 = 233, U+00E9.
    unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return code;
}

}  // namespace

const FontFace& FontFace::overlay() {
    static const FontFace face = [] {
        FontFace f;
        std::string error;
        if (!f.load(kOverlayFontFile, error))
            Log::error(error + "; texts are measured by estimate (install fonts-dejavu-core)");
        return f;
    }();
    return face;
}

bool FontFace::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const bool opened = static_cast<bool>(in);
    // Read in blocks: a character at a time costs a frame's worth of work.
    std::vector<unsigned char> bytes;
    constexpr std::size_t kBlock = 1 << 16;
    // A short block ends the loop: 150000 bytes arrive as 65536, 65536 and 18928. A file that did
    // not open yields no bytes and is caught by the check below.
    for (std::size_t got = kBlock; got == kBlock;) {
        const std::size_t at = bytes.size();
        bytes.resize(at + kBlock);
        in.read(reinterpret_cast<char*>(bytes.data() + at), kBlock);
        got = static_cast<std::size_t>(in.gcount());
        bytes.resize(at + got);
    }
    stbtt_fontinfo info;
    const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    // Members are written only past this point, so a failed load leaves the face as it was.
    if (offset < 0 || !stbtt_InitFont(&info, bytes.data(), offset)) {
        error =
            "The overlay font " + path + (opened ? " is not a TrueType font" : " cannot be read");
        return false;
    }
    // The advances as the overlay's renderer keeps them: font units scaled to the pixel height.
    const float scale = stbtt_ScaleForPixelHeight(&info, kReferenceSize);
    auto advanceOf = [&](int glyph) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        return scale * static_cast<float>(advance);
    };
    const int question = stbtt_FindGlyphIndex(&info, '?');
    fallbackAdvance_ = advanceOf(question);
    for (int code = 0; code < 256; ++code) {
        // Control codes and characters the font lacks have glyph 0 here and take the width of the
        // question mark.
        const int glyph = code >= 0x20 ? stbtt_FindGlyphIndex(&info, code) : 0;
        advances_[static_cast<std::size_t>(code)] = glyph ? advanceOf(glyph) : fallbackAdvance_;
    }
    // A tab is four spaces wide.
    advances_['\t'] = 4 * advances_[' '];
    // info points into this buffer, so the move waits until the last glyph has been measured.
    bytes_ = std::move(bytes);
    file_ = path;
    return true;
}

Vec2 FontFace::extent(std::string_view text, int size) const {
    const float height = static_cast<float>(size);
    const float scale = height / kReferenceSize;
    float widest = 0, line = 0, lines = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Moves at forward by at least one byte even on malformed text, so the loop ends.
        const unsigned code = decodeUtf8(text, at);
        if (code == '\n') {
            widest = std::max(widest, line);
            lines += 1;
            line = 0;
            continue;
        }
        if (code == '\r')
            continue;
        line += (code < advances_.size() ? advances_[code] : fallbackAdvance_) * scale;
    }
    widest = std::max(widest, line);
    // Counts a last line that has no newline. "a" and "a\n" are both one line high, "a\nb" is two,
    // and empty text still gets the height of one.
    if (line > 0 || lines == 0)
        lines += 1;
    return {widest, lines * height};
}

}  // namespace engine
