#include "document/LineBreaks.h"

#include <cstddef>

namespace {

// The character at text[at]: its code point and length, or length 0 when no valid UTF-8 sequence
// starts there (overlong forms, surrogates and values past U+10FFFF are not valid).
struct Character {
    char32_t code;
    std::size_t size;
};

Character CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) -> char32_t {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const char32_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t size;
    char32_t code, least;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return {0, 0};
    }
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {0, 0};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
    return {code, size};
}

// The character at text[at] as the search for line ends steps over it: its length (one for an
// invalid byte, two for CR LF) and whether it ends a line.
struct Step {
    std::size_t size;
    bool lineEnd;
};

Step StepAt(std::string_view text, std::size_t at) {
    const Character c = CharacterAt(text, at);
    if (c.size == 0) return {1, false};
    if (!IsLineBreak(c.code)) return {c.size, false};
    if (c.code == U'\r' && at + 1 < text.size() && text[at + 1] == '\n') return {2, true};
    return {c.size, true};
}

}  // namespace

bool HasLineBreak(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const Step step = StepAt(utf8, at);
        if (step.lineEnd) return true;
        at += step.size;
    }
    return false;
}

std::string WithCrLfLineEnds(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Step step = StepAt(utf8, at);
        if (step.lineEnd) {
            out.append(utf8.substr(copied, at - copied));
            out.append("\r\n");
            copied = at + step.size;
        }
        at += step.size;
    }
    out.append(utf8.substr(copied));
    return out;
}
