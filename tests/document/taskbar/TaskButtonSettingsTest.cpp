/*
 * Checks the taskbar image section. It is a comment line, then a block for each button state in
 * use, prefixed by the taskbar name and, unless one image serves every state, by the state name.
 * Section hands the writer the state names that ChooseStateNames picks from UseOneImage. Each row
 * of kCases changes default settings and gives the expected text, and the parameterized test runs
 * every row under its name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "document/taskbar/TaskButtonSettings.h"

namespace {

// Ends every line with CR LF, the last one too.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The section as the taskbar text writes it, with the state names the one-image box chooses.
std::string Section(const TaskButtonSettings& s, const std::string& task) {
    SettingText out;
    // Rows with one image on show the Normal set written with no state word, as in
    // "DocklineButtonImage".
    AppendTaskbarImageSection(
        out, s, task,
        ChooseStateNames(s.UseOneImage, {"Normal", "Active", "Minimized", "Flashing", "Hover"}));
    return out.Text();
}

// One row: a test name, a change to default settings, the taskbar name used as prefix and the full
// expected text.
struct SectionCase {
    const char* name;
    std::function<void(TaskButtonSettings&)> change;
    std::string task;
    std::string expected;
};

// Lets gtest print a failing row by its name rather than its bytes.
void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kComment = "; --------------Taskbar Image Settings--------------";

// Each state's own set in use, one image for all cleared.
void OwnSets(TaskButtonSettings& s) {
    // Puts Normal in use, so rows built on this start with the Normal block and clear
    // UseNormalButton when they test other states.
    s.UseOneImage = 0;
    s.UseNormalButton = 1;
}

// At the defaults the image line is written with an empty value, keeping the blank after the key.
const SectionCase kCases[] = {
    {"Defaults", [](TaskButtonSettings&) {}, "Dockline", Lines({kComment, "DocklineButtonImage "})},
    {"OneImageClearedWritesTheNormalState", OwnSets, "Dockline",
     Lines({kComment, "DocklineNormalButtonImage "})},
    {"NoStateInUse",
     [](TaskButtonSettings& s) {
         // With one image off and no Use box set, only the comment line is written.
         OwnSets(s);
         s.UseNormalButton = 0;
     },
     "Dockline", Lines({kComment})},
    // Only the value 1 checks the box: 2 leaves every set to its own Use box.
    {"OnlyOneChecksTheOneImageBox", [](TaskButtonSettings& s) { s.UseOneImage = 2; }, "Dockline",
     Lines({kComment})},
    // The Hover set starts with hue intensity 255, which differs from the compared "0".
    {"EveryStateInUse",
     [](TaskButtonSettings& s) {
         // The blocks come out in the order Normal, Active, Minimized, Flashing, Hover, and the
         // Hover block opens with the ShowHoverState switch.
         OwnSets(s);
         s.UseActiveButton = s.UseMinimizedButton = s.UseFlashingButton = s.UseHoverButton = 1;
     },
     "Dockline",
     Lines({kComment, "DocklineNormalButtonImage ", "DocklineActiveButtonImage ",
            "DocklineMinimizedButtonImage ", "DocklineFlashingButtonImage ",
            "DocklineShowHoverState", "DocklineHoverButtonImage ",
            "DocklineHoverButtonHueIntensity 255"})},
    {"UseBoxesRestWhileOneImageServesAll",
     [](TaskButtonSettings& s) {
         // While one image serves all, Active's Use box and its image are ignored and only the
         // Normal set is written.
         s.UseActiveButton = s.UseHoverButton = 1;
         s.Sets[ActiveState].ButtonImage = "active.bmp";
     },
     "Dockline", Lines({kComment, "DocklineButtonImage "})},
    // Solid colours replace lines 4 to 12 whatever the image fields hold; empty colours keep
    // their blanks.
    {"SolidColoursOfTheActiveState",
     [](TaskButtonSettings& s) {
         // The bevel size line appears though this row leaves it unset, while AlphaBlend is
         // absent.
         OwnSets(s);
         s.UseNormalButton = 0;
         s.UseActiveButton = 1;
         ButtonStateSettings& active = s.Sets[ActiveState];
         active.ButtonUseSolidColors = 1;
         active.ButtonImageMode = "tile";
         active.ButtonImage = "x.bmp";
         active.ButtonHueColor = "00FF00";
         active.ButtonSaturationIntensity = "0";
     },
     "Dockline",
     Lines({kComment, "DocklineActiveButtonUseSolidColors", "DocklineActiveButtonSolidColors   ",
            "DocklineActiveButtonSolidBevelSize 0"})},
    {"SolidColoursWithAlphaBlend",
     [](TaskButtonSettings& s) {
         // With one image on, the solid lines carry no state word, and a set AlphaBlend follows
         // the bevel size.
         ButtonStateSettings& all = s.Sets[NormalState];
         all.ButtonUseSolidColors = 1;
         all.ButtonSolidBgColor = "C0C0C0";
         all.ButtonSolidLightColor = "FFFFFF";
         all.ButtonSolidDarkColor = "404040";
         all.ButtonSolidBevelSize = "2";
         all.ButtonAlphaBlend = "200";
     },
     "Dockline",
     Lines({kComment, "DocklineButtonUseSolidColors",
            "DocklineButtonSolidColors C0C0C0 FFFFFF 404040", "DocklineButtonSolidBevelSize 2",
            "DocklineButtonAlphaBlend 200"})},
    {"ImageModeComesBeforeTheImage",
     [](TaskButtonSettings& s) { s.Sets[NormalState].ButtonImageMode = "tile"; }, "Dockline",
     Lines({kComment, "DocklineButtonImageMode tile", "DocklineButtonImage "})},
    // Every image line, in its order; values compared as exact text ("00", "ffffff").
    {"EveryImageLineInTheMinimizedState",
     [](TaskButtonSettings& s) {
         // The written order differs from the order set here: hue colour comes before hue
         // intensity, then saturation and alpha blend.
         OwnSets(s);
         s.UseNormalButton = 0;
         s.UseMinimizedButton = 1;
         ButtonStateSettings& m = s.Sets[MinimizedState];
         m.ButtonImageMode = "tile-vertical";
         m.ButtonImage = "min.png";
         m.ButtonImageLeftEdge = "1";
         m.ButtonImageRightEdge = "2";
         m.ButtonImageTopEdge = "3";
         m.ButtonImageBottomEdge = "00";
         m.ButtonSaturationIntensity = "100";
         m.ButtonHueIntensity = "128";
         m.ButtonHueColor = "ffffff";
         m.ButtonAlphaBlend = "200";
     },
     "Dockline",
     Lines({kComment, "DocklineMinimizedButtonImageMode tile-vertical",
            "DocklineMinimizedButtonImage min.png", "DocklineMinimizedButtonImageLeftEdge 1",
            "DocklineMinimizedButtonImageRightEdge 2", "DocklineMinimizedButtonImageTopEdge 3",
            "DocklineMinimizedButtonImageBottomEdge 00", "DocklineMinimizedButtonHueColor ffffff",
            "DocklineMinimizedButtonHueIntensity 128",
            "DocklineMinimizedButtonSaturationIntensity 100",
            "DocklineMinimizedButtonAlphaBlend 200"})},
    // The hover switch line carries the prefix but no state word.
    {"TaskbarNamePrefixesEveryLine",
     [](TaskButtonSettings& s) {
         // Hover's intensity "0" equals the compared value, so its line is dropped, leaving the
         // switch and the empty image line.
         OwnSets(s);
         s.UseHoverButton = 1;
         s.Sets[HoverState].ButtonHueIntensity = "0";
     },
     "Bottom",
     Lines({kComment, "BottomNormalButtonImage ", "BottomShowHoverState",
            "BottomHoverButtonImage "})},
};

class TaskbarImageSectionTest : public ::testing::TestWithParam<SectionCase> {};

// Each row starts from fresh default settings.
TEST_P(TaskbarImageSectionTest, WritesTheBlocksOfTheStatesInUse) {
    TaskButtonSettings s;
    GetParam().change(s);
    EXPECT_EQ(Section(s, GetParam().task), GetParam().expected);
}

// Names each test after its row, so row names must be unique and valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, TaskbarImageSectionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
