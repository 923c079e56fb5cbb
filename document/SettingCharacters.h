#pragma once

#include <string>
#include <string_view>

#include "document/LineBreaks.h"

// The characters a setting value may hold: every character but the control characters (C0, DEL
// and C1), which no box shows and which would garble the setting line. The tab stays, and so do the
// line breaks, which each field treats by its own rule: a one-line field has none, a list field
// ends its lines with them (LineBreaks.h).
constexpr bool IsSettingCharacter(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    return !control || c == U'\t' || IsLineBreak(c);
}

// The UTF-8 text without the characters a setting value may not hold; every other byte, invalid
// UTF-8 included, is copied as it is.
std::string WithSettingCharactersOnly(std::string_view utf8);
