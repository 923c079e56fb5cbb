#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "document/TaskbarDocument.h"
#include "document/taskbar/TaskEventsSettings.h"

namespace {

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

const std::string kComment = "; --------------Taskbar Event Settings--------------";

struct SectionCase {
    const char* name;
    std::function<void(TaskEventsSettings&)> change;
    std::string taskbarName;  // typed on the Task Main Settings page; empty for none
    std::string expected;
};

void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskbarEventsSectionTest : public ::testing::TestWithParam<SectionCase> {};

// The section under the prefix that the taskbar name gives.
TEST_P(TaskbarEventsSectionTest, WritesButtonActionsAlwaysAndTaskbarActionsWhenTyped) {
    TaskEventsSettings s;
    GetParam().change(s);
    TaskMainSettings main;
    main.TaskbarName = GetParam().taskbarName;
    SettingText out;
    AppendTaskbarEventsSection(out, s, TaskbarPrefix(main));
    EXPECT_EQ(out.Text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskbarEventsSectionTest,
    ::testing::Values(
        SectionCase{
            "Defaults", [](TaskEventsSettings&) {}, "",
            Lines({kComment, "DocklineOnLeftClickButton .select",
                   "DocklineOnMiddleClickButton .none", "DocklineOnRightClickButton .menu"})},
        // Every value differs, so a value under the wrong key shows; the key of the right
        // button's down event keeps its last letter m.
        SectionCase{
            "EveryValueUnderTheTaskbarName",
            [](TaskEventsSettings& s) {
                s.OnAdd = "!Add";
                s.OnEnter = "!Enter";
                s.OnLeave = "!Leave";
                s.OnLeftClickDown = "!LeftDown";
                s.OnLeftClickUp = "!LeftUp";
                s.OnMiddleClickDown = "!MiddleDown";
                s.OnMiddleClickUp = "!MiddleUp";
                s.OnMove = "!Move";
                s.OnRemove = "!Remove";
                s.OnResize = "!Resize";
                s.OnRightClickDowm = "!RightDown";
                s.OnRightClickUp = "!RightUp";
                s.OnWheelDown = "!WheelDown";
                s.OnWheelUp = "!WheelUp";
                s.OnLeftClickButton = ".close";
                s.OnMiddleClickButton = ".ontop";
                s.OnRightClickButton = ".select";
            },
            "Bottom",
            Lines({kComment, "BottomOnLeftClickButton .close", "BottomOnMiddleClickButton .ontop",
                   "BottomOnRightClickButton .select", "BottomOnAdd !Add", "BottomOnRemove !Remove",
                   "BottomOnEnter !Enter", "BottomOnLeave !Leave",
                   "BottomOnLeftClickDown !LeftDown", "BottomOnLeftClickUp !LeftUp",
                   "BottomOnMiddleClickDown !MiddleDown", "BottomOnMiddleClickUp !MiddleUp",
                   "BottomOnRightClickDowm !RightDown", "BottomOnRightClickUp !RightUp",
                   "BottomOnWheelDown !WheelDown", "BottomOnWheelUp !WheelUp", "BottomOnMove !Move",
                   "BottomOnResize !Resize"})},
        // The section's own order, not the page's: On Add before On Enter.
        SectionCase{"EnterAndAddOnly",
                    [](TaskEventsSettings& s) {
                        s.OnEnter = "!ShowBar";
                        s.OnAdd = "!Play add.wav";
                    },
                    "",
                    Lines({kComment, "DocklineOnLeftClickButton .select",
                           "DocklineOnMiddleClickButton .none", "DocklineOnRightClickButton .menu",
                           "DocklineOnAdd !Play add.wav", "DocklineOnEnter !ShowBar"})},
        // Values stand exactly as typed: quotes, brackets, blanks (a lone blank is not empty),
        // and button actions that are no item of the list; an empty button action keeps its blank.
        SectionCase{
            "ValuesAsTyped",
            [](TaskEventsSettings& s) {
                s.OnRightClickDowm = "!Execute [\"a b.exe\" -x] ";
                s.OnMove = " ";
                s.OnLeftClickButton = "";
                s.OnRightClickButton = ".Menu";
            },
            "Side Bar",
            Lines({kComment, "Side BarOnLeftClickButton ", "Side BarOnMiddleClickButton .none",
                   "Side BarOnRightClickButton .Menu",
                   "Side BarOnRightClickDowm !Execute [\"a b.exe\" -x] ", "Side BarOnMove  "})}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return info.param.name; });

// The whole taskbar text: the section stands after the Font section and before the Remove
// section, and keeps its place when Show Icon and Show Text leave theirs out.
TEST(TaskbarEventsPlacementTest, StandsBetweenTheFontAndRemoveSections) {
    FormSettings form;
    form.taskEvents.OnResize = "!Refresh";
    const std::string section =
        Lines({kComment, "DocklineOnLeftClickButton .select", "DocklineOnMiddleClickButton .none",
               "DocklineOnRightClickButton .menu", "DocklineOnResize !Refresh"}) +
        "; --------------Taskbar Remove Settings--------------\r\n";
    for (int shown : {1, 0}) {
        SCOPED_TRACE(shown);
        form.taskMain.ShowIcon = form.taskMain.ShowText = shown;
        const std::string text = AssembleTaskbarText(form);
        const auto at = text.find(section);
        ASSERT_NE(at, std::string::npos);
        if (shown) EXPECT_LT(text.find("Taskbar Font Settings"), at);
        EXPECT_EQ(text.find("OnRightClickDown"), std::string::npos);
    }
}

}  // namespace
