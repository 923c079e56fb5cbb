/*
 * Checks the two text forms made from TaskMainSettings. AppendTaskbarSettingsSection writes the
 * settings section under a given key prefix, and each row compares its whole CR LF text. Some
 * lines are always written (X, Y, Height, Width), others only under a condition: a switch that is
 * on, a value that differs from its default, or the solid-colour or auto-lines mode.
 * TaskbarRemoveLine builds one line from the taskbar name and the window and class names, and
 * AddTaskbarRemoveLine appends such a line to RemoveLines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "document/taskbar/TaskMainSettings.h"

namespace {

// Lines joined with CR LF, each ended by one.
std::string Lines(std::initializer_list<std::string> lines) {
    // An empty list gives an empty text, which the remove-line rows use as a starting point.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The prefix is passed apart from TaskbarName, so a row can set one without the other. The
// "TaskbarName" row shows that the prefix alone decides the keys.
std::string Section(const TaskMainSettings& s, const std::string& task = "Dockline") {
    SettingText out;
    AppendTaskbarSettingsSection(out, s, task);
    return out.Text();
}

// One row: a name for the test, a change applied to default settings, the key prefix, and the
// exact expected section.
struct SectionCase {
    const char* name;
    std::function<void(TaskMainSettings&)> change;
    std::string task;
    std::string expected;
};

// Test names show the case's name rather than its bytes.
void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskbarSettingsSectionTest : public ::testing::TestWithParam<SectionCase> {};

// Each row starts from freshly constructed settings, so a row depends only on its own change and
// the defaults.
TEST_P(TaskbarSettingsSectionTest, WritesEveryLineFormUnderItsCondition) {
    TaskMainSettings s;
    GetParam().change(s);
    EXPECT_EQ(Section(s, GetParam().task), GetParam().expected);
}

// This heading is always the first line of the section, even in rows where every other line
// changes.
const std::string kComment = "; --------------Taskbar Settings--------------";

// Defaults: ShowTooltip, ShowIcon and ShowText start on and are written as bare keys. X, Y, Height
// and Width are written even though they hold their defaults. The Image line is written with an
// empty value. No name line appears while TaskbarName keeps its default.
INSTANTIATE_TEST_SUITE_P(Cases, TaskbarSettingsSectionTest,
                         ::testing::Values(SectionCase{"Defaults", [](TaskMainSettings&) {},
                                                       "Dockline",
                                                       Lines({kComment, "DocklineShowTooltip",
                                                              "DocklineX 0", "DocklineY 0",
                                                              "DocklineHeight 32",
                                                              "DocklineWidth $resolutionx$",
                                                              "DocklineImage ",
                                                              "DocklineButtonDirection .right",
                                                              "DocklineShowIcon",
                                                              "DocklineShowText"})},
                                           // The name line keeps the fixed word; every key takes
                                           // the prefix it is given.
                                           SectionCase{
                                               "TaskbarName",
                                               [](TaskMainSettings& s) { s.TaskbarName = "Side"; },
                                               "Side",
                                               Lines({kComment, "*Dockline Side", "SideShowTooltip",
                                                      "SideX 0", "SideY 0", "SideHeight 32",
                                                      "SideWidth $resolutionx$", "SideImage ",
                                                      "SideButtonDirection .right", "SideShowIcon",
                                                      "SideShowText"})},
                                           SectionCase{
                                               "EverySwitchOn",
                                               [](TaskMainSettings& s) {
                                                   // Each switch is written as its bare key, in this
                                                   // order, ahead of X. TransparencyMode alone takes a
                                                   // value, "TRUE". With ShowTooltip, ShowIcon and
                                                   // ShowText off, their lines drop out of the text.
                                                   s.AlwaysOnTop = s.StartHidden =
                                                       s.NoCreateAtStartup = 1;
                                                   s.FocusOnEnter = s.LoadInBox =
                                                       s.TransparencyMode = 1;
                                                   s.UpdateIntervall = s.UseGrouping =
                                                       s.NoMinimizeOnClick = 1;
                                                   // ShowTooltip is written just ahead of the X line,
                                                   // so turning it off removes that line only. ShowIcon
                                                   // and ShowText follow ButtonDirection.
                                                   s.ShowTooltip = 0;
                                                   s.ShowIcon = s.ShowText = 0;
                                               },
                                               "T",
                                               Lines({kComment, "TAlwaysOnTop", "TStartHidden",
                                                      "TNoCreateAtStartup", "TFocusOnEnter",
                                                      "TLoadInBox", "TTransparencyMode TRUE",
                                                      "TUpdateIntervall", "TUseGrouping",
                                                      "TNoMinimizeOnClick", "TX 0", "TY 0",
                                                      "THeight 32", "TWidth $resolutionx$",
                                                      "TImage ", "TButtonDirection .right"})},
                                           // Lines 19 to 21 replace 22 to 29, whatever the image
                                           // fields hold; empty colours still leave their blanks.
                                           SectionCase{
                                               "SolidColoursWithEmptyValues",
                                               [](TaskMainSettings& s) {
                                                   // In solid-colour mode the Image line and every
                                                   // image field are left out, even when they are set
                                                   // here. SolidColors joins its three colours with
                                                   // single blanks, so three empty values leave the key
                                                   // followed by three blanks.
                                                   s.UseSolidColors = 1;
                                                   s.Image = "back.bmp";
                                                   s.ImageLeftEdge = "4";
                                                   s.HueColor = "FF0000";
                                                   s.SaturationIntensity = "100";
                                               },
                                               "Dockline",
                                               Lines({kComment, "DocklineShowTooltip",
                                                      "DocklineX 0", "DocklineY 0",
                                                      "DocklineHeight 32",
                                                      "DocklineWidth $resolutionx$",
                                                      "DocklineUseSolidColors",
                                                      "DocklineSolidColors   ",
                                                      "DocklineSolidBevelSize ",
                                                      "DocklineButtonDirection .right",
                                                      "DocklineShowIcon", "DocklineShowText"})},
                                           SectionCase{
                                               "SolidColoursWithValues",
                                               [](TaskMainSettings& s) {
                                                   // With its three colours set, the SolidColors line
                                                   // reads "C0C0C0 FFFFFF 404040"; SolidBevelSize comes
                                                   // right after it.
                                                   s.UseSolidColors = 1;
                                                   s.SolidBgColor = "C0C0C0";
                                                   s.SolidLightColor = "FFFFFF";
                                                   s.SolidDarkColor = "404040";
                                                   s.SolidBevelSize = "2";
                                                   s.ShowIcon = s.ShowText = s.ShowTooltip = 0;
                                               },
                                               "D",
                                               Lines({kComment, "DX 0", "DY 0", "DHeight 32",
                                                      "DWidth $resolutionx$", "DUseSolidColors",
                                                      "DSolidColors C0C0C0 FFFFFF 404040",
                                                      "DSolidBevelSize 2",
                                                      "DButtonDirection .right"})},
                                           SectionCase{
                                               "ImageFieldsChanged",
                                               [](TaskMainSettings& s) {
                                                   // Every image field differs from its default here,
                                                   // so each is written after Image in a fixed order:
                                                   // the four edges (left, right, top, bottom), then
                                                   // hue colour, hue intensity and saturation.
                                                   s.Image = "bar.png";
                                                   s.ImageLeftEdge = "1";
                                                   s.ImageRightEdge = "2";
                                                   s.ImageTopEdge = "3";
                                                   s.ImageBottomEdge = "4";
                                                   s.HueColor = "ff0000";  // differs from FFFFFF by
                                                                           // letter case alone
                                                   s.HueIntensity = "128";
                                                   s.SaturationIntensity = "0";
                                                   s.ShowIcon = s.ShowText = s.ShowTooltip = 0;
                                               },
                                               "D",
                                               Lines({kComment, "DX 0", "DY 0", "DHeight 32",
                                                      "DWidth $resolutionx$", "DImage bar.png",
                                                      "DImageLeftEdge 1", "DImageRightEdge 2",
                                                      "DImageTopEdge 3", "DImageBottomEdge 4",
                                                      "DHueColor ff0000", "DHueIntensity 128",
                                                      "DSaturationIntensity 0",
                                                      "DButtonDirection .right"})},
                                           SectionCase{
                                               "AutoLinesWithEmptyEdits",
                                               [](TaskMainSettings& s) {
                                                   // AutoLines brings in the MinButtonWidth and
                                                   // MinButtonHeight lines after it, written even with
                                                   // empty values.
                                                   s.AutoLines = 1;
                                                   s.ShowIcon = s.ShowText = s.ShowTooltip = 0;
                                               },
                                               "D",
                                               Lines({kComment, "DX 0", "DY 0", "DHeight 32",
                                                      "DWidth $resolutionx$", "DImage ",
                                                      "DAutoLines", "DMinButtonWidth ",
                                                      "DMinButtonHeight ",
                                                      "DButtonDirection .right"})},
                                           // ".left" is the module's own default and is left out;
                                           // any other item is written.
                                           SectionCase{
                                               "ButtonDirectionLeft",
                                               [](TaskMainSettings& s) {
                                                   // ".right", the field's own default, is still
                                                   // written in every other row. The test is against
                                                   // ".left" and not against the field's default.
                                                   s.ButtonDirection = ".left";
                                                   s.ShowIcon = s.ShowText = s.ShowTooltip = 0;
                                               },
                                               "D",
                                               Lines({kComment, "DX 0", "DY 0", "DHeight 32",
                                                      "DWidth $resolutionx$", "DImage "})},
                                           SectionCase{"LinesTwoAndMaxLines",
                                                       [](TaskMainSettings& s) {
                                                           // The Lines and MaxLines lines come first, right
                                                           // after the heading and ahead of X.
                                                           s.Lines = "2";
                                                           s.MaxLines = "12";
                                                           s.ShowIcon = s.ShowText = s.ShowTooltip =
                                                               0;
                                                       },
                                                       "D",
                                                       Lines(
                                                           {kComment, "DLines 2",
                                                            "DMaxLines 12", "DX 0", "DY 0",
                                                            "DHeight 32", "DWidth $resolutionx$",
                                                            "DImage ", "DButtonDirection .right"})},
                                           // Each value is compared with its default as exact text:
                                           // "00", " 0" and "" all differ.
                                           SectionCase{"LayoutValuesChanged",
                                                       [](TaskMainSettings& s) {
                                                           // An empty X still gives its "DX " line, since X is
                                                           // always written. An empty MaxButtonHeight is
                                                           // written too, so empty counts as differing from
                                                           // that default.
                                                           s.X = "";
                                                           s.Width = "1024";
                                                           s.AlphaTransparency = "200";
                                                           s.ButtonDisplay = "normal+active";
                                                           s.ButtonDirection = ".top";
                                                           // Each layout line is written with its text as
                                                           // given, in this order: AlphaTransparency,
                                                           // ButtonDisplay, ButtonDirection, the two spacings,
                                                           // the two maximum button sizes, and the four
                                                           // borders.
                                                           s.ButtonXSpacing = "00";
                                                           s.ButtonYSpacing = " 0";
                                                           s.MaxButtonHeight = "";
                                                           s.MaxButtonWidth = "$resolutionx$-4";
                                                           s.LeftBorder = "1";
                                                           s.RightBorder = "2";
                                                           s.TopBorder = "3";
                                                           s.BottomBorder = "4";
                                                           s.ShowIcon = s.ShowText = s.ShowTooltip =
                                                               0;
                                                       },
                                                       "D",
                                                       Lines({kComment, "DX ", "DY 0", "DHeight 32",
                                                              "DWidth 1024", "DImage ",
                                                              "DAlphaTransparency 200",
                                                              "DButtonDisplay normal+active",
                                                              "DButtonDirection .top",
                                                              "DButtonXSpacing 00",
                                                              "DButtonYSpacing  0",
                                                              "DMaxButtonHeight ",
                                                              "DMaxButtonWidth $resolutionx$-4",
                                                              "DLeftBorder 1", "DRightBorder 2",
                                                              "DTopBorder 3", "DBottomBorder 4"})}),
                         [](const ::testing::TestParamInfo<SectionCase>& info) {
                             // Each instance is named by its row, such as ".../EverySwitchOn".
                             return info.param.name;
                         });

// The remove line is "<taskbar name> <window> <class>" and ends with CR LF. A given window or
// class name is wrapped in quotes, and an empty one is written as ".none".
TEST(TaskbarRemoveLineTest, QuotesGivenNamesAndWritesNoneForEmptyOnes) {
    struct Case {
        const char* taskbar;
        const char* window;
        const char* windowClass;
        const char* line;
    };
    // Row four shows that inner quotes are copied as they stand, so the window name gives "\"My
    // \"Box\"\"".
    const Case cases[] = {
        {"", "", "", "Plinth .none .none\r\n"},  // no taskbar name: the desktop module's name
        {"", "Winamp", "", "Plinth \"Winamp\" .none\r\n"},
        {"Bottom", "", "Shell_TrayWnd", "Bottom .none \"Shell_TrayWnd\"\r\n"},
        {"Bottom", "My \"Box\"", "Cls", "Bottom \"My \"Box\"\" \"Cls\"\r\n"},  // no escaping
    };
    for (const Case& c : cases) {
        TaskMainSettings s;
        s.TaskbarName = c.taskbar;
        s.RemoveWindowName = c.window;
        s.RemoveClassName = c.windowClass;
        // All rows run in one test, so the message names the three inputs of a failing row.
        EXPECT_EQ(TaskbarRemoveLine(s), c.line)
            << c.taskbar << "|" << c.window << "|" << c.windowClass;
    }
}

// AddTaskbarRemoveLine appends the line that TaskbarRemoveLine makes from the settings. With
// defaults throughout, that line is "Plinth .none .none" followed by CR LF.
TEST(TaskbarRemoveLineTest, AddingKeepsEveryLineOnItsOwn) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Existing lines are kept as they are, and the new line always goes at the end, so appending
    // to one line gives two identical lines.
    const Case cases[] = {
        {"", "Plinth .none .none\r\n"},
        {"Plinth .none .none\r\n", "Plinth .none .none\r\nPlinth .none .none\r\n"},
        // A hand-typed last line without its line end is ended rather than run into.
        {"Plinth \"Winamp\" .none", "Plinth \"Winamp\" .none\r\nPlinth .none .none\r\n"},
    };
    for (const Case& c : cases) {
        TaskMainSettings s;
        s.RemoveLines = c.before;
        // The settings are otherwise defaults, so the appended line never quotes anything here.
        AddTaskbarRemoveLine(s);
        EXPECT_EQ(s.RemoveLines, c.after) << c.before;
    }
}

}  // namespace
