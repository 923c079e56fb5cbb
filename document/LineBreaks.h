#pragma once

#include <string>
#include <string_view>

// The characters that end a line: LF, CR, VT, FF, NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR. A CR
// right before an LF makes one line end with it.
constexpr bool IsLineBreak(char32_t c) {
    switch (c) {
        case U'\n':
        case U'\r':
        case U'\v':
        case U'\f':
        case U'\u0085':
        case U'\u2028':
        case U'\u2029':
            return true;
        default:
            return false;
    }
}

// Whether the UTF-8 text holds a line end. Bytes that are not valid UTF-8 are no line end, even
// where they would decode to one leniently (an overlong LF).
bool HasLineBreak(std::string_view utf8);

// The UTF-8 text with every line end as CR LF, a CR LF staying one; every other byte, invalid
// UTF-8 included, is copied as it is.
std::string WithCrLfLineEnds(std::string_view utf8);
