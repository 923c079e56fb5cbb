/*
 * Checks the taskbar font section. It is a comment line, then for each font state in use the lines
 * whose values differ from their defaults, prefixed by the taskbar name and, unless one font
 * serves every state, by the state name. Section hands the writer the four state names that
 * ChooseStateNames picks from UseOneFont. Each kCases row changes default settings and gives the
 * expected text, and the parameterized test runs every row under its name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "document/taskbar/TaskFontSettings.h"

namespace {

// Ends every line with CR LF, the last one too.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The section as the taskbar text writes it, with the state names the one-font box chooses.
std::string Section(const TaskFontSettings& s, const std::string& task) {
    SettingText out;
    // Fonts have four states; there is no Hover state as in the image section.
    AppendTaskbarFontSection(
        out, s, task,
        ChooseStateNames(s.UseOneFont, {"Normal", "Active", "Minimized", "Flashing"}));
    return out.Text();
}

struct SectionCase {
    const char* name;
    std::function<void(TaskFontSettings&)> change;
    std::string task;
    std::string expected;
};

// Lets gtest print a failing row by its name.
void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kComment = "; --------------Taskbar Font Settings--------------";

// Each state its own set, only the given one in use.
void OnlyState(TaskFontSettings& s, ButtonState state) {
    // The array is indexed by the state, so its order must follow the ButtonState values:
    // ActiveState picks UseActiveFont.
    s.UseOneFont = 0;
    int* use[] = {&s.UseNormalFont, &s.UseActiveFont, &s.UseMinimizedFont, &s.UseFlashingFont};
    *use[state] = 1;
}

// At the defaults nothing differs, so only the comment line is written.
const SectionCase kCases[] = {
    {"Defaults", [](TaskFontSettings&) {}, "Dockline", Lines({kComment})},
    {"NormalFontColour",
     [](TaskFontSettings& s) {
         // With own sets the key carries the state word, giving "NormalFontColor".
         OnlyState(s, NormalState);
         s.Sets[NormalState].FontColor = "FFFFFF";
     },
     "Dockline", Lines({kComment, "DocklineNormalFontColor FFFFFF"})},
    // Every line in its order; bold, underline and italic are never written.
    {"EveryLine",
     [](TaskFontSettings& s) {
         // Borders are set first here but written after the font, colour, height and alignments,
         // in the order left, right, top, bottom.
         FontStateSettings& f = s.Sets[NormalState];
         f.FontLeftBorder = "1";
         f.FontRightBorder = "2";
         f.FontTopBorder = "3";
         f.FontBottomBorder = "4";
         f.FontBold = f.FontUnderline = f.FontItalic = 1;
         f.Font = "Tahoma";
         f.FontColor = "ffffff";
         f.FontHeight = "10";
         f.FontAlign = "right";
         f.FontVertAlign = "left";
         // FontShadow is written with a blank after the key, then X, Y and colour follow it.
         f.FontShadow = 1;
         f.FontShadowColor = "808080";
         f.FontShadowX = "2";
         f.FontShadowY = "3";
     },
     "Dockline",
     Lines({kComment, "DocklineFont Tahoma", "DocklineFontColor ffffff", "DocklineFontHeight 10",
            "DocklineFontAlign right", "DocklineFontVertAlign left", "DocklineFontLeftBorder 1",
            "DocklineFontRightBorder 2", "DocklineFontTopBorder 3", "DocklineFontBottomBorder 4",
            "DocklineFontShadow ", "DocklineFontShadowX 2", "DocklineFontShadowY 3",
            "DocklineFontShadowColor 808080"})},
    {"ShadowAloneKeepsItsBlank", [](TaskFontSettings& s) { s.Sets[NormalState].FontShadow = 1; },
     "Dockline", Lines({kComment, "DocklineFontShadow "})},
    {"ShadowValuesWithoutTheShadow",
     [](TaskFontSettings& s) {
         // With FontShadow off, the shadow offset and colour are dropped even though they differ.
         s.Sets[NormalState].FontShadowX = "3";
         s.Sets[NormalState].FontShadowColor = "FF0000";
     },
     "Dockline", Lines({kComment})},
    {"ActiveBottomBorder",
     [](TaskFontSettings& s) {
         // Only the Active block is written, under "ActiveFont".
         OnlyState(s, ActiveState);
         s.Sets[ActiveState].FontBottomBorder = "4";
         s.Sets[NormalState].FontTopBorder = "9";  // Normal is not in use
     },
     "Dockline", Lines({kComment, "DocklineActiveFontBottomBorder 4"})},
    // Exact, case-sensitive comparison with the defaults.
    {"ValuesDifferingOnlyInCaseOrZeros",
     [](TaskFontSettings& s) {
         s.Sets[NormalState].Font = "arial";
         s.Sets[NormalState].FontAlign = "Left";
         s.Sets[NormalState].FontTopBorder = "00";
     },
     "Dockline",
     Lines({kComment, "DocklineFont arial", "DocklineFontAlign Left", "DocklineFontTopBorder 00"})},
    {"UseBoxesRestWhileOneFontServesAll",
     [](TaskFontSettings& s) {
         // While one font serves all, the Use boxes and Active's height are ignored, and Normal's
         // height is written with no state word.
         s.UseActiveFont = s.UseFlashingFont = 1;
         s.Sets[ActiveState].FontHeight = "20";
         s.Sets[NormalState].FontHeight = "12";
     },
     "Dockline", Lines({kComment, "DocklineFontHeight 12"})},
    {"EveryStateUnderTheTaskbarName",
     [](TaskFontSettings& s) {
         // The blocks come out in the order Normal, Active, Minimized, Flashing, each under the
         // prefix "Bottom".
         s.UseOneFont = 0;
         s.UseNormalFont = s.UseActiveFont = s.UseMinimizedFont = s.UseFlashingFont = 1;
         for (FontStateSettings& f : s.Sets) f.FontHeight = "12";
     },
     "Bottom",
     Lines({kComment, "BottomNormalFontHeight 12", "BottomActiveFontHeight 12",
            "BottomMinimizedFontHeight 12", "BottomFlashingFontHeight 12"})},
};

class TaskbarFontSectionTest : public ::testing::TestWithParam<SectionCase> {};

// Each row starts from fresh default settings.
TEST_P(TaskbarFontSectionTest, WritesTheBlocksOfTheStatesInUse) {
    TaskFontSettings s;
    GetParam().change(s);
    EXPECT_EQ(Section(s, GetParam().task), GetParam().expected);
}

// Names each test after its row, so row names must be unique and valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, TaskbarFontSectionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
