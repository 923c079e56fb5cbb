/*
 * Checks that AppendAnimationLines turns LabelAnimationSettings into the exact text of the
 * animation block, reading the ghost and alpha map switches from LabelMainSettings. Each case
 * starts from default-constructed settings and applies its change. It then appends into a fresh
 * SettingText and compares the whole text with the expected lines. The cases cover when the header
 * and frame block appear, the loop and delay lines that are written on their own, and how Ghosted
 * and AlphaMap remove lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/label/LabelAnimationSettings.h"

namespace {

// Ends every expected line with CR LF, the last line included, so an empty list stands for no
// output at all.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

const std::string kComment = "; ----------------Animation Settings----------------";

TEST(AnimationSectionTest, BlockRuleGhostAndAlphaMap) {
    struct Case {
        const char* name;
        // Takes both settings because Ghosted, AlphaMap and the label name belong to
        // LabelMainSettings, not to the animation settings.
        std::function<void(LabelAnimationSettings&, LabelMainSettings&)> change;
        std::vector<std::string> lines;
    };
    // Gives each field a distinct value, so a line written under the wrong key or out of order
    // shows up in the comparison.
    auto all = [](LabelAnimationSettings& s) {
        s.ImageFrame = "walk.bmp";
        s.FrameCount = "5";
        s.FrameHeight = "32";
        s.FrameWidth = "32";
        s.HoverImageFrame = "run.png";
        s.HoverFrameCount = "4";
        s.HoverFrameHeight = "16";
        s.HoverFrameWidth = "20";
        s.HoverFrameLoops = "3";
        s.FrameLoops = "2";
        s.FrameDeley = "50";
    };
    // Setting ImageFrame or a hover field such as HoverFrameWidth brings in the header and the
    // frame and hover lines, with empty values written as "". FrameLoops and FrameDeley each write
    // a single line only when set, and HoverFrameLoops set alone writes nothing.
    const Case cases[] = {
        {"all empty", [](auto&, auto&) {}, {}},
        {"every field, in order",
         [&](LabelAnimationSettings& s, LabelMainSettings& m) {
             all(s);
             // With a name set, every key starts with that name; the other cases keep the default
             // prefix "Label".
             m.LabelName = "clock";
         },
         {kComment, "clockImageFrame \"walk.bmp\"", "clockFrameCount \"5\"",
          "clockFrameHeight \"32\"", "clockFrameWidth \"32\"", "clockHoverImageFrame \"run.png\"",
          "clockHoverFrameCount \"4\"", "clockHoverFrameHeight \"16\"",
          "clockHoverFrameWidth \"20\"", "clockHoverFrameLoops \"3\"", "clockFrameLoops \"2\"",
          "clockFrameDeley \"50\""}},
        {"only the image: the block with empty values",
         [](LabelAnimationSettings& s, auto&) { s.ImageFrame = "walk.bmp"; },
         {kComment, "LabelImageFrame \"walk.bmp\"", "LabelFrameCount \"\"", "LabelFrameHeight \"\"",
          "LabelFrameWidth \"\"", "LabelHoverImageFrame \"\"", "LabelHoverFrameCount \"\"",
          "LabelHoverFrameHeight \"\"", "LabelHoverFrameWidth \"\"", "LabelHoverFrameLoops \"\""}},
        {"any hover field opens the block",
         [](LabelAnimationSettings& s, auto&) { s.HoverFrameWidth = "8"; },
         {kComment, "LabelImageFrame \"\"", "LabelFrameCount \"\"", "LabelFrameHeight \"\"",
          "LabelFrameWidth \"\"", "LabelHoverImageFrame \"\"", "LabelHoverFrameCount \"\"",
          "LabelHoverFrameHeight \"\"", "LabelHoverFrameWidth \"8\"", "LabelHoverFrameLoops \"\""}},
        {"only loops: no comment",
         [](LabelAnimationSettings& s, auto&) { s.FrameLoops = "2"; },
         {"LabelFrameLoops \"2\""}},
        {"only delay",
         [](LabelAnimationSettings& s, auto&) { s.FrameDeley = "50"; },
         {"LabelFrameDeley \"50\""}},
        {"only hover loops: nothing",
         [](LabelAnimationSettings& s, auto&) { s.HoverFrameLoops = "3"; },
         {}},
        {"ghosted leaves out the hover lines",
         [&](LabelAnimationSettings& s, LabelMainSettings& m) {
             all(s);
             // Ghosted drops all five hover lines but keeps FrameLoops and FrameDeley after the
             // four frame lines.
             m.Ghosted = 1;
         },
         {kComment, "LabelImageFrame \"walk.bmp\"", "LabelFrameCount \"5\"",
          "LabelFrameHeight \"32\"", "LabelFrameWidth \"32\"", "LabelFrameLoops \"2\"",
          "LabelFrameDeley \"50\""}},
        {"ghosted with only hover fields still opens the block",
         [](LabelAnimationSettings& s, LabelMainSettings& m) {
             s.HoverImageFrame = "run.png";
             // A hover field still opens the block under Ghosted, yet only the four empty frame
             // lines follow the header.
             m.Ghosted = 1;
         },
         {kComment, "LabelImageFrame \"\"", "LabelFrameCount \"\"", "LabelFrameHeight \"\"",
          "LabelFrameWidth \"\""}},
        {"alpha map: nothing at all",
         [&](LabelAnimationSettings& s, LabelMainSettings& m) {
             all(s);
             // AlphaMap outweighs every filled field, so the expected text is empty.
             m.AlphaMap = 1;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelAnimationSettings s;
        LabelMainSettings main;
        c.change(s, main);
        SettingText out;
        AppendAnimationLines(out, s, main);
        EXPECT_EQ(out.Text(), Lines(c.lines));
    }
}

}  // namespace
