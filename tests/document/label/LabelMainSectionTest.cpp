/*
 * Checks AppendLabelMainSection, which writes a label's main settings from LabelMainSettings and
 * the HookIntoOther switch of LabelHookSettings. Section appends into a fresh SettingText and
 * returns its text. RunCases builds default settings for each Case, applies its change, and
 * compares the whole text with the header followed by the case's lines, each ended with CR LF. The
 * place lines are always present. The other lines depend on the switches for solid colours, alpha
 * map, ghosting, moving and hooking, and on exact string comparisons with values such as "0",
 * ".none" and "none".
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/label/LabelHookSettings.h"
#include "document/label/LabelMainSettings.h"

namespace {

const std::string kComment = "; ----------------Label Main Settings----------------";

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A default hook leaves HookIntoOther unset, so the moving and fading lines are not suppressed.
std::string Section(const LabelMainSettings& main, const LabelHookSettings& hook = {}) {
    SettingText out;
    AppendLabelMainSection(out, main, hook);
    return out.Text();
}

// The lines every section holds, whatever else is set.
const std::vector<std::string> kPlace = {"LabelX \"\"", "LabelY \"\"", "LabelWidth \"\"",
                                         "LabelHeight \"\""};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    std::function<void(LabelMainSettings&, LabelHookSettings&)> change;
    std::vector<std::string> lines;  // after the comment
};

// Fresh settings for each case stop a change from leaking into the next case, and SCOPED_TRACE
// names the case that fails.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelMainSettings main;
        LabelHookSettings hook;
        c.change(main, hook);
        EXPECT_EQ(Section(main, hook), Lines(Join({kComment}, c.lines)));
    }
}

TEST(LabelMainSectionTest, DefaultsWriteThePlaceAndAnEmptyImage) {
    // With defaults, image mode is in force, and only the place lines and an empty quoted image
    // are written.
    EXPECT_EQ(Section({}), Lines(Join(Join({kComment}, kPlace), {"LabelImage \"\""})));
}

// Most values are quoted, but BorderMethod, SnapTo and Cursor are written bare. Moveable keeps a
// trailing space, and switches such as AlwaysOnTop are bare keys.
TEST(LabelMainSectionTest, EveryLineInItsOrderAndForm) {
    LabelMainSettings s;
    s.LabelName = "clock";
    s.AddToGroup = "clocks";
    s.X = "-64";
    s.Y = "10";
    s.Width = "64";
    s.Height = "$h$";
    s.AutoWidthMode = "center";
    s.AutoHeightMode = "top";
    s.AutoMaxHeight = "80";
    s.AutoMaxWidth = "300";
    s.BorderMethodHover = "raised";
    s.Image = "sky.png";
    s.HoverImage = "sky-hover.png";
    s.PressedImage = "sky-down.png";
    s.OverblendStyle = "Wave(lr)";
    s.TransparencyMode = "fake";
    s.ImageMode = "tile";
    s.ImageBottomEdge = "1";
    s.ImageLeftEdge = "2";
    s.ImageRightEdge = "3";
    s.ImageTopEdge = "4";
    s.HueColor = "FF0000";
    s.HueIntensity = "128";
    s.SaturationIntensity = "0";
    s.AlphaTransparency = "200";
    s.Moveable = 1;
    s.MoveButton = "right";
    s.MoveModifierKey = "shift";
    s.SnapLabel = 1;
    s.SnapDistance = "8";
    s.SnapTarget = "Desktop";
    s.AlwaysOnTop = 1;
    s.AlphaFade = 1;
    s.DropShadow = 1;
    s.FocusOnEnter = 1;
    s.StartHidden = 1;
    s.Cursor = "hand.cur";
    // BorderMethod holds the normal, hover and pressed methods in that order, with unset ones
    // written as ".none". TransparencyMode is written after the colour filters, even though it is
    // set among the image fields.
    EXPECT_EQ(Section(s), Lines({
                              kComment,
                              "clockAddToGroup \"clocks\"",
                              "clockX \"-64\"",
                              "clockY \"10\"",
                              "clockWidth \"64\"",
                              "clockHeight \"$h$\"",
                              "clockAutoWidthMode \"center\"",
                              "clockAutoHeightMode \"top\"",
                              "clockAutoMaxHeight \"80\"",
                              "clockAutoMaxWidth \"300\"",
                              "clockBorderMethod .none raised .none",
                              "clockImage \"sky.png\"",
                              "clockHoverImage \"sky-hover.png\"",
                              "clockPressedImage \"sky-down.png\"",
                              "clockOverblendStyle \"Wave(lr)\"",
                              "clockImageMode \"tile\"",
                              "clockImageBottomEdge \"1\"",
                              "clockImageLeftEdge \"2\"",
                              "clockImageRightEdge \"3\"",
                              "clockImageTopEdge \"4\"",
                              "clockHueColor \"FF0000\"",
                              "clockHueIntensity \"128\"",
                              "clockSaturationIntensity \"0\"",
                              "clockTransparencyMode \"fake\"",
                              "clockAlphaTransparency \"200\"",
                              "clockMoveable ",
                              "clockMoveButton \"right\"",
                              "clockMoveModifierKey \"shift\"",
                              "clockSnapTo 8 Desktop",
                              "clockAlwaysOnTop",
                              "clockAlphaFade",
                              "clockDropShadow",
                              "clockFocusOnEnter",
                              "clockStartHidden",
                              "clockCursor hand.cur",
                          }));
}

// OverblendStyle is expected only with a hover or pressed image and a TransparencyMode other than
// the default, such as "fake".
TEST(LabelMainSectionTest, ImageLinesAndTheirConditions) {
    const std::vector<std::string> image = Join(kPlace, {"LabelImage \"\""});
    RunCases({
        {"hover and pressed images with the default transparency: no overblend line",
         [](auto& s, auto&) {
             s.HoverImage = "h.png";
             s.PressedImage = "p.png";
             s.OverblendStyle = "Random";
         },
         Join(image, {"LabelHoverImage \"h.png\"", "LabelPressedImage \"p.png\""})},
        {"overblend needs a hover or pressed image",
         [](auto& s, auto&) {
             s.TransparencyMode = "false";
             s.OverblendStyle = "Random";
         },
         Join(image, {"LabelTransparencyMode \"false\""})},
        {"ghosted drops hover, pressed, overblend and cursor",
         [](auto& s, auto&) {
             // Ghosted adds "LabelGhosted" after the transparency line and removes the hover,
             // pressed, overblend and cursor lines.
             s.Ghosted = 1;
             s.HoverImage = "h.png";
             s.PressedImage = "p.png";
             s.TransparencyMode = "fake";
             s.OverblendStyle = "Random";
             s.Cursor = "hand.cur";
         },
         Join(image, {"LabelTransparencyMode \"fake\"", "LabelGhosted"})},
        {"edges compare with \"0\" exactly",
         [](auto& s, auto&) {
             // An edge is left out only when its text equals "0". So "00" and "" are written,
             // while the untouched bottom and right edges are not.
             s.ImageLeftEdge = "00";
             s.ImageTopEdge = "";
             s.ImageMode = "Stretch";
         },
         Join(image, {"LabelImageMode \"Stretch\"", "LabelImageLeftEdge \"00\"",
                      "LabelImageTopEdge \"\""})},
        {"alpha map keeps the image and drops the colour filters",
         [](auto& s, auto&) {
             // AlphaMap keeps the image and appends "LabelAlphaMap", but it drops hue, saturation,
             // transparency mode and, over images, the border method.
             s.AlphaMap = 1;
             s.HueColor = "00FF00";
             s.HueIntensity = "1";
             s.SaturationIntensity = "2";
             s.TransparencyMode = "fake";
             s.BorderMethodNormal = "bump";
         },
         Join(image, {"LabelAlphaMap"})},
        {"a colour switch other than 0 or 1 writes neither look",
         [](auto& s, auto&) {
             // UseSolidColors is compared with 0 and 1 only; a value of 2 leaves just the place
             // lines, without even the alpha map line.
             s.UseSolidColors = 2;
             s.AlphaMap = 1;
         },
         kPlace},
    });
}

TEST(LabelMainSectionTest, OverblendStyleNoneIsNeverWritten) {
    // The comparison with "none" ignores case, and it holds in both image and solid colour modes.
    for (const char* none : {"none", "None", "NONE"}) {
        SCOPED_TRACE(none);
        LabelMainSettings s;
        s.TransparencyMode = "fake";
        s.HoverImage = "h.png";
        s.OverblendStyle = none;
        EXPECT_EQ(Section(s).find("OverblendStyle"), std::string::npos);
        s.UseSolidColors = 1;
        s.SolidHover = 1;
        EXPECT_EQ(Section(s).find("OverblendStyle"), std::string::npos);
    }
}

TEST(LabelMainSectionTest, SolidColourLinesAndTheirConditions) {
    RunCases({
        {"defaults: three bare blanks and the bevel size 0",
         [](auto& s, auto&) { s.UseSolidColors = 1; },
         Join(kPlace, {"LabelSolidColors   ", "LabelSolidBevelSize 0"})},
        {"every state, overblend and border method",
         [](auto& s, auto&) {
             s.UseSolidColors = 1;
             s.AlphaMap = 1;  // ignored for border methods while colours are used
             s.BorderMethodNormal = "raised";
             s.BorderMethodPressed = "sunken";
             s.SolidBackground = "FFFFFF";
             s.SolidLightBorder = "EEEEEE";
             s.SolidDarkBorder = "111111";
             // Hover and pressed colour lines need their own switches. With SolidHover on and
             // TransparencyMode "fake", the overblend line follows the colour lines.
             s.SolidHover = 1;
             s.SolidHoverBackground = "00FF00";
             s.SolidHoverDarkBorder = "000000";
             s.SolidPressed = 1;
             s.SolidPressedLightBorder = "0000FF";
             s.TransparencyMode = "fake";
             s.OverblendStyle = "Slide(bt)";
             s.SolidBevelSize = "2";
         },
         Join(kPlace,
              {"LabelBorderMethod raised .none sunken", "LabelSolidColors FFFFFF EEEEEE 111111",
               "LabelSolidHoverColors 00FF00  000000", "LabelSolidPressedColors  0000FF ",
               "LabelOverblendStyle \"Slide(bt)\"", "LabelSolidBevelSize 2"})},
        {"ghosted keeps only the normal colours; bevel size 1 is left out",
         [](auto& s, auto&) {
             s.UseSolidColors = 1;
             s.Ghosted = 1;
             s.SolidHover = 1;
             s.SolidPressed = 1;
             s.TransparencyMode = "fake";
             s.OverblendStyle = "Random";
             // Here bevel size "1" is not written, while the defaults write "0". Hover colours,
             // pressed colours and overblend are dropped, just as with images.
             s.SolidBevelSize = "1";
         },
         Join(kPlace, {"LabelSolidColors   ", "LabelTransparencyMode \"fake\"", "LabelGhosted"})},
        {"normal state cleared, images ignored",
         [](auto& s, auto&) {
             s.UseSolidColors = 1;
             // Solid mode ignores the image fields entirely, and clearing SolidNormal removes the
             // SolidColors line, leaving only the bevel size.
             s.SolidNormal = 0;
             s.Image = "sky.png";
             s.HoverImage = "h.png";
         },
         Join(kPlace, {"LabelSolidBevelSize 0"})},
    });
}

TEST(LabelMainSectionTest, MovingFadingAndTransparencyFollowTheHook) {
    // Fills the moving, snapping and fading fields, several with empty text, to show which lines
    // each of them produces.
    auto moveable = [](LabelMainSettings& s) {
        s.Moveable = 1;
        s.MoveButton = "middle";
        s.MoveModifierKey = ".none";
        s.SnapLabel = 1;
        s.SnapDistance = "";
        s.SnapTarget = "";
        s.AlphaFade = 1;
        s.AlphaTransparency = "";
    };
    const std::vector<std::string> image = Join(kPlace, {"LabelImage \"\""});
    // When not hooked, the empty AlphaTransparency and the ".none" modifier are still written in
    // quotes, and SnapTo keeps two blanks for its empty distance and target.
    RunCases({
        {"not hooked", [&](auto& s, auto&) { moveable(s); },
         Join(image, {"LabelAlphaTransparency \"\"", "LabelMoveable ", "LabelMoveButton \"middle\"",
                      "LabelMoveModifierKey \".none\"", "LabelSnapTo  ", "LabelAlphaFade"})},
        {"hooked into another label",
         [&](auto& s, auto& hook) {
             moveable(s);
             // HookIntoOther removes every moving, snapping, fading and alpha transparency line.
             hook.HookIntoOther = 1;
         },
         image},
        {"snapping needs moving", [](auto& s, auto&) { s.SnapLabel = 1; }, image},
    });
}

TEST(LabelMainSectionTest, BorderMethodNeedsAMethodAndNoAlphaMapOverImages) {
    RunCases({
        {"\".none\" is compared exactly", [](auto& s, auto&) { s.BorderMethodPressed = ".None"; },
         Join(kPlace, {"LabelBorderMethod .none .none .None", "LabelImage \"\""})},
        {"typed values are copied bare", [](auto& s, auto&) { s.BorderMethodHover = ""; },
         Join(kPlace, {"LabelBorderMethod .none  .none", "LabelImage \"\""})},
        {"alpha map over images",
         [](auto& s, auto&) {
             // Over images, AlphaMap suppresses the border method even when one is set. The
             // ".None" and empty cases show that a method is written when any of the three differs
             // from ".none" exactly.
             s.AlphaMap = 1;
             s.BorderMethodNormal = "bump";
         },
         Join(kPlace, {"LabelImage \"\"", "LabelAlphaMap"})},
    });
}

}  // namespace
