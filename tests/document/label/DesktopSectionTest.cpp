/*
 * Checks the lines AppendDesktopSection writes for a DesktopSettings under a prefix. An untouched
 * page writes ten lines; any other line appears only when its field leaves the default, and
 * defaults are compared as exact text. The lines have a fixed order and form, and three keys are
 * left out under the Plinth prefix. Helpers turn expected lines into CRLF text and run the section
 * into a fresh SettingText.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/label/DesktopSettings.h"

namespace {

const std::string kComment = "; ----------------Desktop Settings----------------";

// Every line, the last one included, ends with CRLF, just as the section writes them.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string Section(const DesktopSettings& s, const std::string& prefix) {
    SettingText out;
    AppendDesktopSection(out, s, prefix);
    return out.Text();
}

// The section of an untouched page under the prefix.
std::vector<std::string> Defaults(const std::string& p) {
    // The include line carries no prefix. Lines added by a change go after AutoCreate or at the
    // end.
    return {kComment,
            p + "ConfigFile \"$themedir$desktop.rc\"",
            "include \"$themedir$desktop.rc\"",
            p + "AutoCreate True",
            p + "OnLeftClick .move",
            p + "OnMiddleClick .none",
            p + "OnRightClick .context",
            p + "OnLeftDoubleClick .open",
            p + "OnMiddleDoubleClick .none",
            p + "OnRightDoubleClick .none"};
}

// At defaults, the keys that Plinth leaves out are not written under either prefix, so both
// prefixes give the same ten lines.
TEST(DesktopSectionTest, DefaultsWriteTenLinesUnderEitherPrefix) {
    for (const std::string prefix : {"TesselDesktop", "Plinth"}) {
        SCOPED_TRACE(prefix);
        EXPECT_EQ(Section({}, prefix), Lines(Defaults(prefix)));
    }
}

// Every field away from its default.
DesktopSettings Changed() {
    // Every field is moved off its default, so that every conditional line appears once.
    DesktopSettings s;
    s.ConfigFile = "C:\\Theme\\desk.rc";
    s.NoWorkspace = 1;
    s.NoMyDocuments = 1;
    s.NoNetwork = 1;
    s.NoTrashcan = 1;
    s.AutoCreate = 0;
    s.Moveable = 0;
    s.RememberPosition = 0;
    s.X = "10";
    s.Y = "-20";
    s.ItemHeight = "64";
    s.ItemWidth = "80";
    s.XSpacing = "2";
    s.YSpacing = "3";
    s.Direction = "down";
    s.WrapCount = "6";
    s.WrapDirection = "left";
    s.IconSize = "48";
    s.AlphaTransparency = "200";
    s.StartHidden = 1;
    s.EasyFocus = 1;
    s.OnLeftClick = ".open";
    s.OnMiddleClick = ".properties";
    s.OnRightClick = ".none";
    s.OnLeftDoubleClick = 0;
    s.OnMiddleDoubleClick = 1;
    s.OnRightDoubleClick = 1;
    s.TextPosition = "right";
    s.Font = "Tahoma";
    s.FontHeight = "11";
    s.FontShadow = 1;
    s.FontShadowX = "2";
    s.FontShadowY = "3";
    s.FontShadowColor = "101010";
    s.FontUnderline = 1;
    s.FontBold = 1;
    s.FontItalic = 1;
    s.TextSpacing = "7";
    s.SaturationIntensity = "100";
    s.HueIntensity = "50";
    s.HueColor = "00FF00";
    s.FontColor = "FFFFFF";
    s.TextBackground = "000000";
    s.TextBorderLight = "FFFFFF";
    s.TextBorderDark = "808080";
    s.Cursor = "hand.cur";
    return s;
}

TEST(DesktopSectionTest, EveryLineInItsOrderAndForm) {
    // Flags that are on are written bare, and text values in quotes. AutoCreate is written "False"
    // while Moveable and RememberPosition are written "FALSE". A double-click value of 0 becomes
    // .none and 1 becomes .open. The three text colours join into one Background line in the order
    // background, light, dark.
    EXPECT_EQ(Section(Changed(), "TesselDesktop"),
              Lines({kComment,
                     "TesselDesktopConfigFile \"C:\\Theme\\desk.rc\"",
                     "include \"C:\\Theme\\desk.rc\"",
                     "TesselDesktopNoWorkspace",
                     "TesselDesktopNoMyDocuments",
                     "TesselDesktopNoNetwork",
                     "TesselDesktopNoTrashcan",
                     "TesselDesktopAutoCreate False",
                     "TesselDesktopMoveable FALSE",
                     "TesselDesktopRememberPosition FALSE",
                     "TesselDesktopX \"10\"",
                     "TesselDesktopY \"-20\"",
                     "TesselDesktopItemHeight \"64\"",
                     "TesselDesktopItemWidth \"80\"",
                     "TesselDesktopXSpacing \"2\"",
                     "TesselDesktopYSpacing \"3\"",
                     "TesselDesktopDirection \"down\"",
                     "TesselDesktopWrapCount \"6\"",
                     "TesselDesktopWrapDirection \"left\"",
                     "TesselDesktopIconSize \"48\"",
                     "TesselDesktopAlphaTransparency \"200\"",
                     "TesselDesktopStartHidden",
                     "TesselDesktopEasyFocus",
                     "TesselDesktopOnLeftClick .open",
                     "TesselDesktopOnMiddleClick .properties",
                     "TesselDesktopOnRightClick .none",
                     "TesselDesktopOnLeftDoubleClick .none",
                     "TesselDesktopOnMiddleDoubleClick .open",
                     "TesselDesktopOnRightDoubleClick .open",
                     "TesselDesktopTextPosition \"right\"",
                     "TesselDesktopFont \"Tahoma\"",
                     "TesselDesktopFontHeight \"11\"",
                     "TesselDesktopFontShadow",
                     "TesselDesktopFontShadowX \"2\"",
                     "TesselDesktopFontShadowY \"3\"",
                     "TesselDesktopFontShadowColor \"101010\"",
                     "TesselDesktopFontUnderline",
                     "TesselDesktopFontBold",
                     "TesselDesktopFontItalic",
                     "TesselDesktopTextSpacing \"7\"",
                     "TesselDesktopSaturationIntensity \"100\"",
                     "TesselDesktopHueIntensity \"50\"",
                     "TesselDesktopHueColor \"00FF00\"",
                     "TesselDesktopFontColor \"FFFFFF\"",
                     "TesselDesktopBackground \"000000\" \"FFFFFF\" \"808080\"",
                     "TesselDesktopCursor \"hand.cur\""}));
}

TEST(DesktopSectionTest, DesktopModuleLeavesOutTheLabelModulesKeys) {
    // Remember Position, Alpha Transparency and Cursor keep their values but are not written.
    const std::string plinth = Section(Changed(), "Plinth");
    EXPECT_EQ(plinth.find("RememberPosition"), std::string::npos);
    EXPECT_EQ(plinth.find("AlphaTransparency"), std::string::npos);
    EXPECT_EQ(plinth.find("Cursor"), std::string::npos);
    // Everything else is the Tessel section under the other prefix.
    std::string tessel = Section(Changed(), "TesselDesktop");
    for (const char* line :
         {"TesselDesktopRememberPosition FALSE\r\n", "TesselDesktopAlphaTransparency \"200\"\r\n",
          "TesselDesktopCursor \"hand.cur\"\r\n"})
        tessel.erase(tessel.find(line), std::string(line).size());
    for (size_t at; (at = tessel.find("TesselDesktop")) != std::string::npos;)
        tessel.replace(at, 13, "Plinth");
    EXPECT_EQ(plinth, tessel);
}

TEST(DesktopSectionTest, ConditionsOfSingleLines) {
    // Lines added to the ten of the defaults: after AutoCreate (4) or at the end (10).
    constexpr size_t kAfterAutoCreate = 4, kAtEnd = 10;
    struct Case {
        const char* name;
        std::function<void(DesktopSettings&)> change;
        size_t at;
        std::vector<std::string> lines;
    };
    // The Background line appears once any of its three colours differs from the default, case
    // included: "ff00ff" counts as changed. Shadow values without the shadow write nothing. Values
    // are compared as text, so "075", " 5" and "Right" are written, in field order. "0" for the
    // wrap count is written, and a quote inside a value is copied unescaped.
    const Case cases[] = {
        {"only the dark border",
         [](auto& s) { s.TextBorderDark = "000000"; },
         kAtEnd,
         {"TesselDesktopBackground \"FF00FF\" \"FF00FF\" \"000000\""}},
        {"only the light border",
         [](auto& s) { s.TextBorderLight = "ff00ff"; },
         kAtEnd,
         {"TesselDesktopBackground \"FF00FF\" \"ff00ff\" \"FF00FF\""}},
        {"only the background",
         [](auto& s) { s.TextBackground = ""; },
         kAtEnd,
         {"TesselDesktopBackground \"\" \"FF00FF\" \"FF00FF\""}},
        {"shadow values without the shadow",
         [](auto& s) {
             s.FontShadowX = "3";
             s.FontShadowColor = "000000";
         },
         kAtEnd,
         {}},
        {"shadow with its defaults",
         [](auto& s) { s.FontShadow = 1; },
         kAtEnd,
         {"TesselDesktopFontShadow"}},
        {"defaults compare exactly",
         [](auto& s) {
             s.ItemHeight = "075";
             s.X = " 5";
             s.Direction = "Right";
         },
         kAfterAutoCreate,
         {"TesselDesktopX \" 5\"", "TesselDesktopItemHeight \"075\"",
          "TesselDesktopDirection \"Right\""}},
        {"wrap count written once filled",
         [](auto& s) { s.WrapCount = "0"; },
         kAfterAutoCreate,
         {"TesselDesktopWrapCount \"0\""}},
        {"quotes copied unchanged",
         [](auto& s) { s.Cursor = "a\"b.cur"; },
         kAtEnd,
         {"TesselDesktopCursor \"a\"b.cur\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopSettings s;
        c.change(s);
        std::vector<std::string> expected = Defaults("TesselDesktop");
        // Inserting at 4 puts the lines after AutoCreate, the fourth of the ten defaults; 10 puts
        // them at the end.
        expected.insert(expected.begin() + c.at, c.lines.begin(), c.lines.end());
        EXPECT_EQ(Section(s, "TesselDesktop"), Lines(expected));
    }
}

// An empty config file still writes both the key and the include line, each with empty quotes.
TEST(DesktopSectionTest, EmptyConfigFileStillWritesBothLines) {
    DesktopSettings s;
    s.ConfigFile = "";
    s.AutoCreate = 0;
    std::vector<std::string> lines = Defaults("Plinth");
    lines[1] = "PlinthConfigFile \"\"";
    lines[2] = "include \"\"";
    lines[3] = "PlinthAutoCreate False";
    EXPECT_EQ(Section(s, "Plinth"), Lines(lines));
}

}  // namespace
