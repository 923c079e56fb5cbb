/*
 * Tests the setting-character filter, first on single code points and then on UTF-8 text. The C0
 * controls, DEL and the C1 range are dropped, while the tab, the line breaks and everything else
 * stay. Bytes that are not valid UTF-8 are copied as they are and never taken for a control
 * character.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/SettingCharacters.h"

namespace {

TEST(SettingCharactersTest, ControlCharactersAreOutButTheTabAndTheLineBreaks) {
    // U+0080 to U+009F are refused along with the C0 range and DEL.
    for (char32_t c : {U'\0', U'\a', U'\b', U'\x1B', U'\x1F', U'\x7F', U'\x80', U'\u0084',
                       U'\u0086', U'\u009B', U'\u009F'})
        EXPECT_FALSE(IsSettingCharacter(c)) << static_cast<unsigned>(c);
    // U+0085 is kept as a line break, while its neighbours U+0084 and U+0086 are refused above.
    for (char32_t c : {U'\t', U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u2028', U' ', U'~',
                       U'\u00A0', U'\u00E9', U'\uFFFD', U'\U0001F600'})
        EXPECT_TRUE(IsSettingCharacter(c)) << static_cast<unsigned>(c);
}

TEST(SettingCharactersTest, DropsControlCharactersFromUtf8AndKeepsEverythingElse) {
    // UTF-8 spelled out in bytes, as in LineBreaksTest.
    const std::string kCsi = "\xC2\x9B";            // U+009B, a C1 control
    const std::string kNel = "\xC2\x85";            // U+0085
    const std::string kLs = "\xE2\x80\xA8";         // U+2028
    const std::string kSmile = "\xF0\x9F\x98\x80";  // U+1F600
    // Only the control bytes go, so "\x1B[31m" leaves "[31m" behind. The length-3 constructor is
    // needed to keep the NUL in the string. In the last case, the truncated "\xE2\x80" is kept
    // while the ESC after it is still dropped.
    const struct {
        const char* name;
        std::string text;
        std::string kept;
    } cases[] = {
        {"plain", "Clock", "Clock"},
        {"NUL, BEL, ESC", std::string("a\0b", 3) + "\a\x1B[31mc", "ab[31mc"},
        {"DEL and C1", "a\177b" + kCsi + "c", "abc"},
        {"tab and line breaks stay", "a\tb\r\nc\vd" + kNel + "e" + kLs,
         "a\tb\r\nc\vd" + kNel + "e" + kLs},
        {"multi-byte neighbours", "\xC3\xA9\x1B" + kSmile + "\x07", "\xC3\xA9" + kSmile},
        {"only controls", "\x01\x02\x7F", ""},
        // Invalid UTF-8 is copied as it is and never read as a control character.
        {"overlong NUL", "a\xC0\x80z", "a\xC0\x80z"},
        {"lone continuation byte of CSI", "a\x9Bz", "a\x9Bz"},
        {"cut short before ESC", "a\xE2\x80\x1Bz", "a\xE2\x80z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithSettingCharactersOnly(c.text), c.kept);
    }
}

}  // namespace
