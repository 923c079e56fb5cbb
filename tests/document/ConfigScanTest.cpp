/*
 * Checks that scanning a whole sample text reports each label and taskbar with the 1-based line it
 * starts on, and that text holding a NUL byte is refused with a reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "document/ConfigImport.h"
#include "tests/document/ConfigReadFixture.h"

namespace {

// Gives the 1-based number of the first line that begins with the given text. For "a\nb" and "b",
// at is 2, one newline lies before it, so the answer is 2.
std::uint64_t LineOf(const std::string& text, const std::string& line) {
    const std::size_t at = text.find("\n" + line) + 1;
    return 1 + static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

TEST(ConfigScanTest, ScanFindsTheLabelsAndTaskbarsOfAFile) {
    const Sample s = MakeSample();
    const std::string text = s.Whole();
    const ConfigOverview overview = ScanConfigText(text);
    ASSERT_TRUE(overview.read) << overview.problem;
    ASSERT_EQ(overview.labels.size(), 3u);
    EXPECT_EQ(overview.labels[0].name, "Clock");
    EXPECT_EQ(overview.labels[0].line, LineOf(text, "*Label Clock"));
    EXPECT_EQ(overview.labels[1].name, "ClockHover");
    // ClockHover has no "*Label" line, so its line is expected to be that of its ClockHoverX key.
    EXPECT_EQ(overview.labels[1].line, LineOf(text, "ClockHoverX"));
    EXPECT_EQ(overview.labels[2].name, "Date");
    EXPECT_EQ(overview.labels[2].line, LineOf(text, "*Label Date"));
    ASSERT_EQ(overview.taskbars.size(), 1u);
    EXPECT_EQ(overview.taskbars[0].name, "Bar");
    EXPECT_EQ(overview.taskbars[0].line, LineOf(text, "*Dockline Bar"));

    // The length of 10 keeps the trailing NUL, which a plain literal would drop.
    const ConfigOverview notText = ScanConfigText(std::string("*Label A\n\0", 10));
    EXPECT_FALSE(notText.read);
    EXPECT_EQ(notText.problem, "The file is not text: it holds NUL bytes");
}

}  // namespace
