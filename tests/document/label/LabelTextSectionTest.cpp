/*
 * Checks the text that AppendLabelTextSection writes for a label's text settings. The text is a
 * fixed comment line, then one line for each setting that is switched on or differs from its
 * default, each key prefixed with the label name from the main settings. Section runs the writer
 * into a fresh SettingText and returns its text, and Lines builds the expected text. One test sets
 * every field to fix the full order and form of the lines. Another runs a table of single changes
 * from default settings to pin down when each line appears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/label/LabelMainSettings.h"
#include "document/label/LabelTextSettings.h"

namespace {

// The comment line that opens the section; every expected text starts with it, even when nothing
// else is written.
const std::string kComment = "; ----------------Label Text Settings----------------";

// Ends every line with CR LF, the last one too, so an empty list gives an empty string and {"a"}
// gives "a\r\n".
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// With main left at its default the keys carry the prefix "Label", as the expected lines of the
// cases table show.
std::string Section(const LabelTextSettings& text, const LabelMainSettings& main = {}) {
    SettingText out;
    AppendLabelTextSection(out, text, main);
    return out.Text();
}

// With every field at its default only the comment line comes out, so no default value is ever
// written.
TEST(LabelTextSectionTest, DefaultsWriteTheCommentAlone) {
    EXPECT_EQ(Section({}), Lines({kComment}));
}

// Each field is moved off its default, and the lines come out in the same order the fields are set
// here. Switches are bare keys, text values are quoted, Scroll is in brackets, NewLineSpace is
// unquoted and FontSmoothing writes FALSE.
TEST(LabelTextSectionTest, EveryLineInItsOrderAndForm) {
    LabelTextSettings s;
    s.NoEscapeSequence = 1;
    s.NoTextSplit = 1;
    // The inner quotes are not escaped, so the written value holds nested quotes exactly as typed.
    s.Text = "[time(\"%H:%M\")]";
    // The pre and post parts join into one HrefHoverConfig line, with a semicolon between them.
    s.HrefHoverPre = "<b><u>";
    s.HrefHoverPost = "</u></b>";
    s.Font = "Verdana";
    s.FontColor = "FFFFFF";
    s.FontHeight = "12";
    s.FontAlign = "left";
    s.FontVertAlign = "top";
    s.TopBorder = "1";
    s.BottomBorder = "2";
    s.LeftBorder = "3";
    s.RightBorder = "4";
    s.Scroll = "horizontal";
    s.ScrollInterval = "50";
    s.ScrollPad = "20";
    s.ScrollSpeed = "2";
    s.BalloonToolTip = 1;
    s.Tooltip = "Time";
    s.TooltipMaxWidth = "200";
    s.UpdateIntervall = "500";
    s.FontBold = 1;
    s.AutoLineBreak = 1;
    s.NewLineSpace = "3";
    s.FontItalic = 1;
    s.FontShadow = 1;
    s.FontShadowX = "2";
    s.FontShadowY = "3";
    s.FontShadowColor = "A0A0A0";
    // Smoothing is on by default, so 0 is the changed value and gives "FontSmoothing FALSE".
    s.FontSmoothing = 0;
    s.FontUnderline = 1;
    s.UpdateAlways = 1;
    s.UseFahrenheit = 1;
    LabelMainSettings main;
    // The name is put before each key with no separator, so "clock" and "Font" make "clockFont".
    main.LabelName = "clock";
    EXPECT_EQ(Section(s, main), Lines({
                                    kComment,
                                    "clockNoEscapeSequence",
                                    "clockNoTextSplit",
                                    "clockText \"[time(\"%H:%M\")]\"",  // quotes copied as typed
                                    "clockHrefHoverConfig \"<b><u>;</u></b>\"",
                                    "clockFont \"Verdana\"",
                                    "clockFontColor \"FFFFFF\"",
                                    "clockFontHeight \"12\"",
                                    "clockFontAlign \"left\"",
                                    "clockFontVertAlign \"top\"",
                                    "clockTopBorder \"1\"",
                                    "clockBottomBorder \"2\"",
                                    "clockLeftBorder \"3\"",
                                    "clockRightBorder \"4\"",
                                    "clockScroll [horizontal]",
                                    "clockScrollInterval \"50\"",
                                    "clockScrollPad \"20\"",
                                    "clockScrollSpeed \"2\"",
                                    "clockBalloonToolTip",
                                    "clockTooltip \"Time\"",
                                    "clockTooltipMaxWidth \"200\"",
                                    "clockUpdateIntervall \"500\"",
                                    "clockFontBold ",
                                    "clockAutoLineBreak",
                                    "clockNewLineSpace 3",
                                    "clockFontItalic",
                                    "clockFontShadow",
                                    "clockFontShadowX \"2\"",
                                    "clockFontShadowY \"3\"",
                                    "clockFontShadowColor \"A0A0A0\"",
                                    "clockFontSmoothing FALSE",
                                    "clockFontUnderline",
                                    "clockUpdateAlways",
                                    "clockUseFahrenheit ",
                                }));
}

// Each case starts from default settings, applies its change and lists the lines expected after
// the comment line; SCOPED_TRACE names the case that fails.
TEST(LabelTextSectionTest, ConditionsOfSingleLines) {
    struct Case {
        const char* name;
        std::function<void(LabelTextSettings&, LabelMainSettings&)> change;
        std::vector<std::string> lines;  // after the comment
    };
    const Case cases[] = {
        {"hover config without a text", [](auto& s, auto&) { s.HrefHoverPre = "<b>"; }, {}},
        {"hover config with the pre part only",
         [](auto& s, auto&) {
             // The hover line needs a text, as the case above shows; with the pre part only, the
             // side after the semicolon stays empty, giving "<b>;".
             s.Text = "x";
             s.HrefHoverPre = "<b>";
         },
         {"LabelText \"x\"", "LabelHrefHoverConfig \"<b>;\""}},
        {"hover config with the post part only",
         [](auto& s, auto&) {
             s.Text = "x";
             s.HrefHoverPost = "</b>";
         },
         {"LabelText \"x\"", "LabelHrefHoverConfig \";</b>\""}},
        {"defaults compare exactly",
         [](auto& s, auto&) {
             // Each value differs as text from its default and so is written, even the empty
             // FontAlign as a pair of quotes; note FontAlign comes out before TooltipMaxWidth.
             s.Font = "arial";
             s.FontHeight = "015";
             s.TooltipMaxWidth = " 300";
             s.FontAlign = "";
         },
         {"LabelFont \"arial\"", "LabelFontHeight \"015\"", "LabelFontAlign \"\"",
          "LabelTooltipMaxWidth \" 300\""}},
        {"shadow with its defaults",
         [](auto& s, auto&) { s.FontShadow = 1; },
         {"LabelFontShadow", "LabelFontShadowX \"1\"", "LabelFontShadowY \"1\"",
          "LabelFontShadowColor \"808080\""}},
        {"shadow values without the shadow",
         [](auto& s, auto&) {
             // Shadow X, Y and colour follow FontShadow alone: with it on they are written even at
             // their defaults, and with it off they are dropped whatever they hold.
             s.FontShadowX = "3";
             s.FontShadowColor = "000000";
         },
         {}},
        {"ghosted label has no tooltip",
         [](auto& s, auto& main) {
             // A ghosted label drops the balloon switch, tooltip text and maximum width together.
             main.Ghosted = 1;
             s.BalloonToolTip = 1;
             s.Tooltip = "tip";
             s.TooltipMaxWidth = "100";
         },
         {}},
        {"tooltip of a label that is not ghosted",
         [](auto& s, auto&) {
             // TooltipMaxWidth stays at its default here, so only these two lines come out.
             s.BalloonToolTip = 1;
             s.Tooltip = "tip";
         },
         {"LabelBalloonToolTip", "LabelTooltip \"tip\""}},
        {"scroll direction in brackets",
         [](auto& s, auto&) { s.Scroll = "vertical-up"; },
         {"LabelScroll [vertical-up]"}},
        {"smoothing off",
         [](auto& s, auto&) { s.FontSmoothing = 0; },
         {"LabelFontSmoothing FALSE"}},
        {"bold and fahrenheit keep their trailing blank",
         [](auto& s, auto&) {
             // Unlike the other switches, these two are written with a blank after the key.
             s.FontBold = 1;
             s.UseFahrenheit = 1;
         },
         {"LabelFontBold ", "LabelUseFahrenheit "}},
        {"new line space unquoted",
         [](auto& s, auto&) { s.NewLineSpace = "-2"; },
         {"LabelNewLineSpace -2"}},
        {"empty label name",
         [](auto& s, auto& main) {
             // An empty label name leaves the keys bare, "Text" rather than "LabelText".
             main.LabelName = "";
             s.Text = "x";
         },
         {"Text \"x\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelTextSettings s;
        LabelMainSettings main;
        c.change(s, main);
        std::vector<std::string> lines = {kComment};
        // The expected text is the comment line followed by the case's own lines.
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Section(s, main), Lines(lines));
    }
}

}  // namespace
