/*
 * Checks the region text for a label. RegionLine builds one click-region line for a button from
 * that button's own group of fields. AddRegionLine appends such a line to RegionLines, and
 * AppendRegionSection writes the header and the list. The section is written only with
 * UseLabelRegions set and the label not ghosted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/label/LabelRegionsSettings.h"

namespace {

// Unlike the other section headers, this one already carries its CR LF.
const std::string kComment = "; ----------------Region Settings----------------\r\n";

TEST(RegionLineTest, EachButtonWritesItsGroupLeftRightTopBottom) {
    struct Case {
        const char* name;
        std::function<void(LabelRegionsSettings&)> change;
        RegionButton button;
        std::string line;
    };
    // A line holds the key, two spaces, then left, right, top and bottom, then the action after
    // "!"; untouched fields give 0 0 0 0 and "none". In the right case, 10, 30, 20 and 40 are the
    // left, right, top and bottom values.
    const Case cases[] = {
        {"left defaults", [](LabelRegionsSettings&) {}, RegionButton::Left,
         "*clockOnLeftClickRegion  0 0 0 0 !none\r\n"},
        {"right in left, right, top, bottom order",
         [](LabelRegionsSettings& s) {
             s.RightClickRegionLeft = "10";
             s.RightClickRegionTop = "20";
             s.RightClickRegionRight = "30";
             s.RightClickRegionBottom = "40";
             s.RightClickRegionAction = "Popup";
         },
         RegionButton::Right, "*clockOnRightClickRegion  10 30 20 40 !Popup\r\n"},
        {"middle takes its own group",
         [](LabelRegionsSettings& s) {
             s.MiddleClickRegionLeft = "1";
             s.MiddleClickRegionTop = "2";
             s.MiddleClickRegionRight = "3";
             s.MiddleClickRegionBottom = "4";
             s.MiddleClickRegionAction = "Recycle";
             // Values set in the other buttons' groups must not reach the middle line.
             s.LeftClickRegionLeft = "99";
             s.RightClickRegionLeft = "98";
         },
         RegionButton::Middle, "*clockOnMiddleClickRegion  1 3 2 4 !Recycle\r\n"},
        {"left takes its own group",
         [](LabelRegionsSettings& s) {
             s.LeftClickRegionLeft = "5";
             s.LeftClickRegionTop = "6";
             s.LeftClickRegionRight = "7";
             s.LeftClickRegionBottom = "8";
             s.LeftClickRegionAction = "Run";
             s.MiddleClickRegionTop = "97";
         },
         RegionButton::Left, "*clockOnLeftClickRegion  5 7 6 8 !Run\r\n"},
        {"empty values keep their blanks",
         [](LabelRegionsSettings& s) {
             // Empty fields keep their separating spaces, so the line shows a double space and a
             // bare "!".
             s.LeftClickRegionRight.clear();
             s.LeftClickRegionAction.clear();
         },
         RegionButton::Left, "*clockOnLeftClickRegion  0  0 0 !\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelRegionsSettings s;
        c.change(s);
        EXPECT_EQ(RegionLine(s, c.button, "clock"), c.line);
    }
}

TEST(RegionLineTest, AddingKeepsEveryLineOnItsOwn) {
    const std::string line = "*LabelOnLeftClickRegion  0 0 0 0 !none\r\n";
    // Adding to a list whose last line lacks CR LF ends that line first; an empty or already ended
    // list just gets the new line appended.
    const std::pair<std::string, std::string> cases[] = {
        {"", line},
        {line, line + line},
        {"*LabelOnRightClickRegion  1 2 3 4 !x", "*LabelOnRightClickRegion  1 2 3 4 !x\r\n" + line},
    };
    for (const auto& [before, after] : cases) {
        LabelRegionsSettings s;
        s.RegionLines = before;
        AddRegionLine(s, RegionButton::Left, "Label");
        EXPECT_EQ(s.RegionLines, after) << before;
    }
}

TEST(RegionSectionTest, WrittenOnlyWithRegionsInUseAndNoGhost) {
    struct Case {
        const char* name;
        int use;
        int ghosted;
        std::string lines;
        std::string expected;
    };
    const std::string line = "*LabelOnLeftClickRegion  0 0 0 0 !none\r\n";
    // The section writes RegionLines followed by one CR LF. A list ending in CR LF therefore gets
    // a blank line after it, while an unended hand-typed last line is simply ended. An empty list
    // yields the header and a blank line.
    const Case cases[] = {
        {"defaults", 0, 0, "", ""},
        {"in use, empty list", 1, 0, "", kComment + "\r\n"},
        {"lines from the buttons", 1, 0, line + line, kComment + line + line + "\r\n"},
        {"hand-typed last line", 1, 0, "*LabelOnLeftClickRegion  1 1 1 1 !x",
         kComment + "*LabelOnLeftClickRegion  1 1 1 1 !x\r\n"},
        {"not in use", 0, 0, line, ""},
        {"ghosted", 1, 1, line, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelRegionsSettings s;
        s.UseLabelRegions = c.use;
        s.RegionLines = c.lines;
        LabelMainSettings main;
        main.Ghosted = c.ghosted;
        SettingText out;
        AppendRegionSection(out, s, main);
        EXPECT_EQ(out.Text(), c.expected);
    }
}

}  // namespace
