/*
 * Checks the line-end helpers on UTF-8 text. IsLineBreak judges single code points,
 * WithCrLfLineEnds rewrites each line end to one CRLF, and HasLineBreak tells whether any line end
 * is present. The byte constants let cases mix multi-byte separators with their nearest neighbours
 * and with broken sequences, so a case means the same whatever the compiler's source charset.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/LineBreaks.h"

namespace {

// UTF-8 spelled out in bytes, so the test means the same under every compiler's source charset.
const std::string kNel = "\xC2\x85";         // U+0085
const std::string kLs = "\xE2\x80\xA8";      // U+2028
const std::string kPs = "\xE2\x80\xA9";      // U+2029
const std::string kEAcute = "\xC3\xA9";      // U+00E9
const std::string kBefore = "\xE2\x80\xA7";  // U+2027, just below the line separator
const std::string kAfter = "\xE2\x80\xAA";   // U+202A, just above the paragraph separator

TEST(LineBreaksTest, IsLineBreakTakesTheSevenAndNoNeighbour) {
    // The seven accepted code points: four ASCII controls, NEL and the two Unicode separators.
    for (char32_t c : {U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u2028', U'\u2029'})
        EXPECT_TRUE(IsLineBreak(c)) << static_cast<unsigned>(c);
    // Rejected are other nearby controls, the code points on each side of NEL and of the
    // separators, the replacement character and one code point beyond the basic plane.
    for (char32_t c : {U'\0', U'\t', U'\x0E', U' ', U'\u0084', U'\u0086', U'\u2027', U'\u202A',
                       U'\uFFFD', U'\U0010000A'})
        EXPECT_FALSE(IsLineBreak(c)) << static_cast<unsigned>(c);
}

TEST(LineBreaksTest, EveryLineEndBecomesOneCrLf) {
    struct Case {
        const char* name;
        std::string text;
        std::string crLf;  // WithCrLfLineEnds(text)
        bool hasBreak;
    };
    // Only CR directly followed by LF counts as one line end; in "a\r\r\nb" the lone CR becomes
    // one CRLF and the CR LF pair a second, giving two.
    const Case cases[] = {
        {"empty", "", "", false},
        {"one line", "ab c", "ab c", false},
        {"LF", "a\nb", "a\r\nb", true},
        {"CR", "a\rb", "a\r\nb", true},
        {"VT", "a\vb", "a\r\nb", true},
        {"FF", "a\fb", "a\r\nb", true},
        {"NEL", "a" + kNel + "b", "a\r\nb", true},
        {"line separator", "a" + kLs + "b", "a\r\nb", true},
        {"paragraph separator", "a" + kPs + "b", "a\r\nb", true},
        {"CR LF is one", "a\r\nb", "a\r\nb", true},
        {"CR CR LF is two", "a\r\r\nb", "a\r\n\r\nb", true},
        {"LF CR is two", "a\n\rb", "a\r\n\r\nb", true},
        {"CR LF LF is two", "\r\n\n", "\r\n\r\n", true},
        {"ends at the end", "a\r", "a\r\n", true},
        {"only line ends", "\n" + kLs + "\r", "\r\n\r\n\r\n", true},
        {"multi-byte neighbours", kEAcute + kLs + "x" + kNel + kEAcute,
         kEAcute + "\r\nx\r\n" + kEAcute, true},
        {"characters next to the separators", kBefore + kAfter + "\xC2\x84\xC2\x86",
         kBefore + kAfter + "\xC2\x84\xC2\x86", false},
        // Invalid UTF-8 is copied as it is and never read as a line end.
        {"lone continuation byte of NEL", "a\x85z", "a\x85z", false},
        {"overlong LF", "a\xC0\x8Az", "a\xC0\x8Az", false},
        {"overlong line separator", "\xF0\x82\x80\xA8", "\xF0\x82\x80\xA8", false},
        {"separator cut short", "a\xE2\x80", "a\xE2\x80", false},
        {"cut short before LF", "a\xE2\x80\nb", "a\xE2\x80\r\nb", true},
        {"stray lead byte before NEL", "\xE2" + kNel, "\xE2\r\n", true},
        {"invalid bytes around CR", "\xFF\r\xFE", "\xFF\r\n\xFE", true},
        {"encoded surrogate", "\xED\xA0\x80", "\xED\xA0\x80", false},
    };
    for (const Case& c : cases) {
        // Names the case in the messages of both expectations below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithCrLfLineEnds(c.text), c.crLf);
        EXPECT_EQ(HasLineBreak(c.text), c.hasBreak);
    }
}

}  // namespace
