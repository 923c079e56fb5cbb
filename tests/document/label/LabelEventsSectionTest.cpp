/*
 * Checks the text AppendLabelEventsSection writes for a label's event actions, taking the ghost
 * switch and the name from LabelMainSettings. The Section helper appends into a fresh SettingText
 * and returns its text. That text is compared whole against CR LF ended lines that start with the
 * section header. The tests pin down the fixed order of the lines, the form of the drop line, the
 * single or double click choice for each button, and the skipping of empty actions. They also
 * check that actions are copied exactly as typed and that a ghosted label writes nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/label/LabelEventsSettings.h"

namespace {

const std::string kComment = "; ----------------Label Event Settings----------------";

// A default LabelMainSettings gives the key prefix "Label" and leaves the label unghosted.
std::string Section(const LabelEventsSettings& events, const LabelMainSettings& main = {}) {
    SettingText out;
    AppendLabelEventsSection(out, events, main);
    return out.Text();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Every action filled, each with a text of its own.
LabelEventsSettings AllActions() {
    LabelEventsSettings s;
    s.OnDropAction = "copy";
    s.OnDropPath = "C:\\Drop Box";
    s.OnEnter = "!enter";
    s.OnLeave = "!leave";
    s.OnLeftClick = "!left";
    s.OnLeftClickDown = "!leftdown";
    s.OnLeftDoubleClick = "!leftdouble";
    s.OnMiddleClick = "!middle";
    s.OnMiddleClickDown = "!middledown";
    s.OnMiddleDoubleClick = "!middledouble";
    s.OnRightClick = "!right";
    s.OnRightClickDown = "!rightdown";
    s.OnRightDoubleClick = "!rightdouble";
    s.OnResize = "!resize";
    s.OnMove = "!move";
    s.OnTextChange = "!text";
    s.OnWheelDown = "!down";
    s.OnWheelUp = "!up";
    return s;
}

// The header line is written even when no action is set.
TEST(LabelEventsSectionTest, DefaultsWriteTheCommentAlone) {
    EXPECT_EQ(Section({}), Lines({kComment}));
}

// Only the drop line quotes a value, the folder after the action; every other action follows its
// key bare.
TEST(LabelEventsSectionTest, EveryLineInItsOrderAndForm) {
    LabelMainSettings main;
    main.LabelName = "clock";
    EXPECT_EQ(
        Section(AllActions(), main),
        Lines({kComment, "clockOnDrop copy \"C:\\Drop Box\"", "clockOnEnter !enter",
               "clockOnLeave !leave", "clockOnLeftClick !left", "clockOnLeftClickDown !leftdown",
               "clockOnMiddleClick !middle", "clockOnMiddleClickDown !middledown",
               "clockOnRightClick !right", "clockOnRightClickDown !rightdown",
               "clockOnResize !resize", "clockOnMove !move", "clockOnTextChange !text",
               "clockOnWheelDown !down", "clockOnWheelUp !up"}));

    // Double clicks instead: each takes the place of its button's two click lines.
    LabelEventsSettings doubles = AllActions();
    // Zero selects the double click for a button; the first expectation shows that the defaults
    // choose single clicks.
    doubles.LeftSingleClick = doubles.MiddleSingleClick = doubles.RightSingleClick = 0;
    EXPECT_EQ(
        Section(doubles, main),
        Lines({kComment, "clockOnDrop copy \"C:\\Drop Box\"", "clockOnEnter !enter",
               "clockOnLeave !leave", "clockOnLeftDoubleClick !leftdouble",
               "clockOnMiddleDoubleClick !middledouble", "clockOnRightDoubleClick !rightdouble",
               "clockOnResize !resize", "clockOnMove !move", "clockOnTextChange !text",
               "clockOnWheelDown !down", "clockOnWheelUp !up"}));
}

TEST(LabelEventsSectionTest, LinesFollowTheirConditions) {
    struct Case {
        const char* name;
        std::function<void(LabelEventsSettings&)> change;
        std::vector<std::string> lines;  // after the comment
    };
    // The drop line depends on the action: "delete files" never takes a folder, while other
    // actions need one. A folder with an empty action is still written, leaving two spaces where
    // the action would be.
    const std::vector<Case> cases = {
        {"delete files leaves the folder out",
         [](auto& s) { s.OnDropAction = "delete files", s.OnDropPath = "/srv/drop"; },
         {"LabelOnDrop delete files"}},
        {"delete files needs no folder",
         [](auto& s) { s.OnDropAction = "delete files"; },
         {"LabelOnDrop delete files"}},
        {"move without a folder writes nothing", [](auto& s) { s.OnDropAction = "move"; }, {}},
        {"a folder without an action keeps both blanks",
         [](auto& s) { s.OnDropPath = "/srv/drop"; },
         {"LabelOnDrop  \"/srv/drop\""}},
        {"move with a folder",
         [](auto& s) { s.OnDropAction = "move", s.OnDropPath = "D:\\in"; },
         {"LabelOnDrop move \"D:\\in\""}},
        {"double click chosen, only a click action typed",
         [](auto& s) { s.LeftSingleClick = 0, s.OnLeftClick = "!left"; },
         {}},
        {"click chosen, only a double click action typed",
         [](auto& s) { s.OnLeftDoubleClick = "!double"; },
         {}},
        {"one button's choice leaves the others alone",
         [](auto& s) {
             // Only the middle button switches to double clicks, and each empty action is skipped
             // on its own, so OnRightClickDown appears without OnRightClick.
             s.MiddleSingleClick = 0;
             s.OnLeftClick = "!left", s.OnMiddleClick = "!middle";
             s.OnMiddleDoubleClick = "!middledouble", s.OnRightClickDown = "!rightdown";
         },
         {"LabelOnLeftClick !left", "LabelOnMiddleDoubleClick !middledouble",
          "LabelOnRightClickDown !rightdown"}},
        {"actions are written exactly as typed",
         [](auto& s) { s.OnEnter = " !execute [\"a b\" c] ", s.OnWheelUp = "\t"; },
         {"LabelOnEnter  !execute [\"a b\" c] ", "LabelOnWheelUp \t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelEventsSettings s;
        c.change(s);
        // The header comes before every case's lines, even when the case writes nothing else.
        std::vector<std::string> lines = {kComment};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Section(s), Lines(lines));
    }
}

TEST(LabelEventsSectionTest, AGhostedLabelWritesNothingAtAll) {
    LabelMainSettings main;
    // Ghosted removes the whole section, header included, whereas the defaults still write the
    // header.
    main.Ghosted = 1;
    EXPECT_EQ(Section(AllActions(), main), "");
}

}  // namespace
