/*
 * Checks how a label's shortcuts become text. ShortcutLine turns one ShortcutsSettings into a
 * single line, and AddShortcut appends that line to the collected AddedShortcuts text.
 * AppendShortcutSection writes a comment line, the switch, an optional config-file block and the
 * collected text. The last test runs AssembleLabelText over several module types to check where
 * the section lands and when it is left out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/LabelDocument.h"
#include "document/label/ShortcutsSettings.h"

namespace {

// Ends every line with CR LF, the last one too, so the result of a whole list ends in a line end.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Each case changes default settings and compares the one line ShortcutLine builds for the label
// name "clock".
TEST(ShortcutLineTest, LineFormsFromTheFields) {
    struct Case {
        const char* name;
        std::function<void(ShortcutsSettings&)> change;
        std::string line;
    };
    // The default line shows each field's place: caption, X, Y, three images, "#" group, two
    // sounds and three bracketed actions.
    const Case cases[] = {
        {"defaults", [](ShortcutsSettings&) {},
         R"(*shortcut "" "0" "0" ".none" ".none" ".none" #0 ".none" ".none" [!none][!none][!none])"},
        {"x relative", [](ShortcutsSettings& s) { s.ShortcutXRelative = 1; },
         R"(*shortcut "" "0r" "0" ".none" ".none" ".none" #0 ".none" ".none" [!none][!none][!none])"},
        {"both relative",
         [](ShortcutsSettings& s) {
             // A relative coordinate gets an "r" right after its value, so "-20" becomes "-20r".
             s.ShortcutX = "-20";
             s.ShortcutY = "5";
             s.ShortcutXRelative = 1;
             s.ShortcutYRelative = 1;
         },
         R"(*shortcut "" "-20r" "5r" ".none" ".none" ".none" #0 ".none" ".none" [!none][!none][!none])"},
        {"hook form with the label name",
         [](ShortcutsSettings& s) {
             // The hook form swaps "*shortcut" for "*", the label name, "ModuleHook
             // !labellsboxhook"; the rest of the line is unchanged.
             s.HookShortcut = 1;
             s.ShortcutXRelative = 1;
         },
         R"(*clockModuleHook !labellsboxhook "" "0r" "0" ".none" ".none" ".none" #0 ".none" ".none" [!none][!none][!none])"},
        {"group and flags run together",
         [](ShortcutsSettings& s) {
             // Group and flags follow "#" with no separator: "2" and "MS" give "#2MS".
             s.ShortcutGroup = "2";
             s.ShortcutFlags = "MS";
         },
         R"(*shortcut "" "0" "0" ".none" ".none" ".none" #2MS ".none" ".none" [!none][!none][!none])"},
        {"every field in its place",
         [](ShortcutsSettings& s) {
             // Every field differs, so a value in the wrong place shows; images and sounds are
             // copied whatever their extension.
             s.ShortcutCaption = "Mail";
             s.ShortcutX = "10";
             s.ShortcutY = "20";
             s.ShortcutNormalImage = "n.png";
             s.ShortcutHoverImage = "h.png";
             s.ShortcutPressedImage = "p.bmp";
             s.ShortcutHoverSound = "h.wav";
             s.ShortcutPressedSound = "p.mid";
             s.ShortcutLeftAction = "!left";
             s.ShortcutRightAction = "!right";
             s.ShortcutMiddleAction = "!middle";
         },
         R"(*shortcut "Mail" "10" "20" "n.png" "h.png" "p.bmp" #0 "h.wav" "p.mid" [!left][!right][!middle])"},
        {"empty fields give empty quotes and brackets",
         [](ShortcutsSettings& s) {
             // Empty fields still keep their quotes, "#" and brackets, and an empty relative Y
             // becomes just "r".
             s = {};
             s.ShortcutX = s.ShortcutY = s.ShortcutGroup = "";
             s.ShortcutNormalImage = s.ShortcutHoverImage = s.ShortcutPressedImage = "";
             s.ShortcutHoverSound = s.ShortcutPressedSound = "";
             s.ShortcutLeftAction = s.ShortcutRightAction = s.ShortcutMiddleAction = "";
             s.ShortcutYRelative = 1;
         },
         R"(*shortcut "" "" "r" "" "" "" # "" "" [][][])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutsSettings s;
        c.change(s);
        EXPECT_EQ(ShortcutLine(s, "clock"), c.line);
    }
}

TEST(ShortcutLineTest, AddAppendsLinesAndEndsAHandTypedLastLineFirst) {
    ShortcutsSettings s;
    const std::string line = ShortcutLine(s, "clock");
    // Each call appends the current line followed by CR LF.
    AddShortcut(s, "clock");
    AddShortcut(s, "clock");  // a duplicate is added again
    EXPECT_EQ(s.AddedShortcuts, Lines({line, line}));

    // A last line without CR LF gets one before the new line, so the two lines stay apart.
    s.AddedShortcuts = "*shortcut typed by hand";
    AddShortcut(s, "clock");
    EXPECT_EQ(s.AddedShortcuts, Lines({"*shortcut typed by hand", line}));
}

// Writes the section with default main settings into a fresh SettingText.
std::string Section(const ShortcutsSettings& s) {
    SettingText out;
    AppendShortcutSection(out, s, LabelMainSettings{});
    return out.Text();
}

const std::string kComment = "; ----------------Shortcut Settings----------------";

// Without a config file the section is the comment, the switch line, then AddedShortcuts copied as
// is and a final CR LF.
TEST(ShortcutSectionTest, WithoutConfigurationFile) {
    ShortcutsSettings s;
    s.UseShortcut2 = 1;
    // Even an empty list leaves an empty last line, because the writer adds CR LF after the list.
    EXPECT_EQ(Section(s), Lines({kComment, "TesselUseShortcut2", ""}));

    s.AddedShortcuts = "*shortcut one\r\n*shortcut two\r\n";
    EXPECT_EQ(Section(s),
              Lines({kComment, "TesselUseShortcut2", "*shortcut one", "*shortcut two", ""}));
    s.AddedShortcuts = "*shortcut typed";  // copied unchanged, then the line end
    EXPECT_EQ(Section(s), Lines({kComment, "TesselUseShortcut2", "*shortcut typed"}));
}

// A config file adds its quoted path, with a blank before it, and a notice block of comment lines
// between the path and the list.
TEST(ShortcutSectionTest, ConfigurationFileAddsTheNoticeBlockAndKeepsTheList) {
    ShortcutsSettings s;
    s.UseShortcut2 = 1;
    s.ShortcutConfigFile = "/home/me/shortcuts.rc";
    s.AddedShortcuts = "*shortcut one\r\n";
    // A rule line is "; " and 43 dashes; the notice uses it three times.
    const std::string rule = "; " + std::string(43, '-');
    EXPECT_EQ(
        Section(s),
        Lines({kComment, "TesselUseShortcut2", "ShortcutConfigFile \" /home/me/shortcuts.rc\"",
               "; ---------------- IMPORTNAT ----------------", rule,
               "; ----- Please copy the shortcuts into /home/me/shortcuts.rc that it works "
               "as you want it to work -----",
               rule, rule, "*shortcut one", ""}));
}

// All label pages at their defaults, with shortcut emulation on and one shortcut collected.
struct Pages : FormSettings {
    // Works on a copy, so each module type is built from the same pages.
    std::string Build(const std::string& type) const {
        FormSettings form = *this;
        form.ModuleType = type;
        return AssembleLabelText(form);
    }
};

// With the switch on, Tessel and Dockline end with the section followed by four CR LFs, and the
// other three types leave it out.
TEST(ShortcutSectionTest, WrittenOnlyForTesselAndDocklineWhileSwitchedOn) {
    Pages p;
    p.shortcuts.UseShortcut2 = 1;
    p.shortcuts.AddedShortcuts = "*shortcut one\r\n";
    const std::string section = Section(p.shortcuts);
    const std::string closing = "\r\n\r\n\r\n\r\n";
    for (const char* type : {"Tessel", "Dockline"}) {
        const std::string text = p.Build(type);
        EXPECT_TRUE(text.ends_with(section + closing)) << type << "\n" << text;
    }
    for (const char* type : {"TesselLight", "TesselLight+Plinth", "Plinth"})
        EXPECT_EQ(p.Build(type).find(kComment), std::string::npos) << type;

    p.shortcuts.UseShortcut2 = 0;  // the list alone writes nothing
    EXPECT_EQ(p.Build("Tessel").find(kComment), std::string::npos);
}

}  // namespace
