/*
 * Finds the first byte at which text stops being UTF-8, and shortens long lines so that they fit
 * in a message. The check steps from sequence to sequence, with a helper that measures and
 * validates one at a time. The shortening handles each line separately and doesn't validate; it
 * only looks at the top two bits of bytes near a cut.
 */
#include "engine/core/TextChecks.h"

#include <algorithm>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF).
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The first byte narrows what the second may be: E0 80 80 is refused here because 80 is
        // below A0, while E1 80 80 passes.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first, since it keeps byte(1) from reading past the end of a
    // truncated sequence.
    if (i + length > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    }
    return length;
}

}  // namespace

std::size_t invalidUtf8At(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0)
            return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string cutForMessage(std::string_view text, std::size_t most) {
    std::string out;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (line.size() <= most) {
            out += line;
        } else {
            // The cut falls between characters, not inside one.
            const auto continues = [&](std::size_t k) {
                return (static_cast<unsigned char>(line[k]) & 0xC0) == 0x80;
            };
            // Two thirds of the allowance go to the head and the rest to the tail. With most 400
            // and a line of 1000 ASCII characters, head is 266, tailStart is 866 and 600 are
            // reported as left out.
            std::size_t head = most * 2 / 3;
            while (head > 0 && continues(head))
                --head;
            // Head moves back and tailStart forward, so neither adjustment makes the kept text
            // longer than most.
            std::size_t tailStart = line.size() - (most - most * 2 / 3);
            while (tailStart < line.size() && continues(tailStart))
                ++tailStart;
            out += std::string(line.substr(0, head)) + "...(" + std::to_string(tailStart - head) +
                   " characters left out)..." + std::string(line.substr(tailStart));
        }
        if (end < text.size())
            out += '\n';
        // The last line may have no newline; then end is already text.size(), and end + 1 would go
        // past it.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

}  // namespace engine
