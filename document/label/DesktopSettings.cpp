/*
 * Writes the desktop page's section as a comment heading, then one line per key after the given
 * prefix. Some keys are written only when set or when they differ from a default. Remember
 * Position, Alpha Transparency and Cursor are written only for the label module's prefix.
 */
#include "document/label/DesktopSettings.h"

#include "document/KeyLines.h"

namespace {
// Maps a double click check box to its action: 1 gives .open, and 0 or any other value gives
// .none.
const char* OpenOrNone(int open) {
    return open == 1 ? ".open" : ".none";
}
}  // namespace

void AppendDesktopSection(SettingText& out, const DesktopSettings& s,
                          std::string_view desktopPrefix) {
    // A default-built DesktopSettings, made once, that the Background test compares against. With
    // TextBackground and both borders at "FF00FF", no Background line is written.
    static const DesktopSettings defaults;
    const KeyLines line(out, desktopPrefix);
    // Remember Position, Alpha Transparency and Cursor belong to the label module's desktop (the
    // "TesselDesktop" prefix); the desktop module has no such keys, whatever the fields still hold
    // from an earlier choice.
    const bool tessel = desktopPrefix == "TesselDesktop";
    const bool shadow = s.FontShadow == 1;

    AppendLabelSectionComment(out, "Desktop Settings");
    line.Quoted(CORVID_KEY(ConfigFile));
    // The include line goes out without a prefix right after the ConfigFile key, with the path
    // quoted as typed. An empty ConfigFile gives include "".
    out.Line("include \"" + s.ConfigFile + "\"");
    line.Flag(CORVID_KEY(NoWorkspace));
    line.Flag(CORVID_KEY(NoMyDocuments));
    line.Flag(CORVID_KEY(NoNetwork));
    line.Flag(CORVID_KEY(NoTrashcan));
    // AutoCreate always gets a line, True for 1 and False otherwise. Moveable and RememberPosition
    // are written only as FALSE, and only when 0.
    line.Bare(CORVID_KEY_NAME(AutoCreate), s.AutoCreate == 1 ? "True" : "False");
    if (s.Moveable == 0) line.Bare(CORVID_KEY_NAME(Moveable), "FALSE");
    if (tessel && s.RememberPosition == 0) line.Bare(CORVID_KEY_NAME(RememberPosition), "FALSE");
    line.QuotedUnless(CORVID_KEY_UNLESS(X));
    line.QuotedUnless(CORVID_KEY_UNLESS(Y));
    line.QuotedUnless(CORVID_KEY_UNLESS(ItemHeight));
    line.QuotedUnless(CORVID_KEY_UNLESS(ItemWidth));
    line.QuotedUnless(CORVID_KEY_UNLESS(XSpacing));
    line.QuotedUnless(CORVID_KEY_UNLESS(YSpacing));
    line.QuotedUnless(CORVID_KEY_UNLESS(Direction));
    // WrapCount and HueColor default to empty and are written only once something is typed.
    if (!s.WrapCount.empty()) line.Quoted(CORVID_KEY(WrapCount));
    line.QuotedUnless(CORVID_KEY_UNLESS(WrapDirection));
    line.QuotedUnless(CORVID_KEY_UNLESS(IconSize));
    if (tessel) line.QuotedUnless(CORVID_KEY_UNLESS(AlphaTransparency));
    line.Flag(CORVID_KEY(StartHidden));
    line.Flag(CORVID_KEY(EasyFocus));
    line.Bare(CORVID_KEY(OnLeftClick));
    line.Bare(CORVID_KEY(OnMiddleClick));
    line.Bare(CORVID_KEY(OnRightClick));
    line.Bare(CORVID_KEY_NAME(OnLeftDoubleClick), OpenOrNone(s.OnLeftDoubleClick));
    line.Bare(CORVID_KEY_NAME(OnMiddleDoubleClick), OpenOrNone(s.OnMiddleDoubleClick));
    line.Bare(CORVID_KEY_NAME(OnRightDoubleClick), OpenOrNone(s.OnRightDoubleClick));
    line.QuotedUnless(CORVID_KEY_UNLESS(TextPosition));
    line.QuotedUnless(CORVID_KEY_UNLESS(Font));
    line.QuotedUnless(CORVID_KEY_UNLESS(FontHeight));
    if (shadow) {
        // The FontShadow key carries no value. The shadow offset and colour keys follow it only
        // while FontShadow is exactly 1.
        line.Key(CORVID_KEY_NAME(FontShadow));
        line.QuotedUnless(CORVID_KEY_UNLESS(FontShadowX));
        line.QuotedUnless(CORVID_KEY_UNLESS(FontShadowY));
        line.QuotedUnless(CORVID_KEY_UNLESS(FontShadowColor));
    }
    line.Flag(CORVID_KEY(FontUnderline));
    line.Flag(CORVID_KEY(FontBold));
    line.Flag(CORVID_KEY(FontItalic));
    line.QuotedUnless(CORVID_KEY_UNLESS(TextSpacing));
    line.QuotedUnless(CORVID_KEY_UNLESS(SaturationIntensity));
    line.QuotedUnless(CORVID_KEY_UNLESS(HueIntensity));
    if (!s.HueColor.empty()) line.Quoted(CORVID_KEY(HueColor));
    line.QuotedUnless(CORVID_KEY_UNLESS(FontColor));
    // If any one of the three colours differs from its default, all three go out together as
    // quoted values.
    if (s.TextBackground != defaults.TextBackground ||
        s.TextBorderLight != defaults.TextBorderLight ||
        s.TextBorderDark != defaults.TextBorderDark)
        // One key for the three colours, each quoted.
        line.Bare("Background", {"\"" + s.TextBackground + "\"", "\"" + s.TextBorderLight + "\"",
                                 "\"" + s.TextBorderDark + "\""});
    // Cursor needs both the TesselDesktop prefix and a non-empty value.
    if (tessel && !s.Cursor.empty()) line.Quoted(CORVID_KEY(Cursor));
}
