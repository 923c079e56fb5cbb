/*
 * Strips control characters from a value, keeping tab and line breaks; invalid UTF-8 bytes are
 * passed over, not removed.
 */
#include "document/SettingCharacters.h"

#include <cstddef>

#include "document/Utf8.h"

std::string WithSettingCharactersOnly(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character c = Utf8CharacterAt(utf8, at);
        // An invalid byte is skipped without moving copied, so the next append keeps it.
        if (c.size == 0) {
            ++at;
            continue;
        }
        if (!IsSettingCharacter(c.code)) {
            out.append(utf8.substr(copied, at - copied));
            copied = at + c.size;
        }
        at += c.size;
    }
    out.append(utf8.substr(copied));
    return out;
}
