#include "document/label/DesktopSettings.h"

#include "document/KeyLines.h"

namespace {
const char* OpenOrNone(int open) {
    return open == 1 ? ".open" : ".none";
}
}  // namespace

void AppendDesktopSection(SettingText& out, const DesktopSettings& s,
                          const std::string& desktopPrefix) {
    static const DesktopSettings defaults;
    const KeyLines line(out, desktopPrefix);
    // Remember Position, Alpha Transparency and Cursor belong to the label module's desktop (the
    // "TesselDesktop" prefix); the desktop module has no such keys, whatever the fields still hold
    // from an earlier choice.
    const bool tessel = desktopPrefix == "TesselDesktop";
    const bool shadow = s.FontShadow == 1;

    AppendLabelSectionComment(out, "Desktop Settings");
    line.Quoted("ConfigFile", s.ConfigFile);
    out.Line("include \"" + s.ConfigFile + "\"");
    line.Flag("NoWorkspace", s.NoWorkspace);
    line.Flag("NoMyDocuments", s.NoMyDocuments);
    line.Flag("NoNetwork", s.NoNetwork);
    line.Flag("NoTrashcan", s.NoTrashcan);
    line.Key(s.AutoCreate == 1 ? "AutoCreate True" : "AutoCreate False");
    if (s.Moveable == 0) line.Key("Moveable FALSE");
    if (tessel && s.RememberPosition == 0) line.Key("RememberPosition FALSE");
    line.QuotedUnless("X", s.X, defaults.X);
    line.QuotedUnless("Y", s.Y, defaults.Y);
    line.QuotedUnless("ItemHeight", s.ItemHeight, defaults.ItemHeight);
    line.QuotedUnless("ItemWidth", s.ItemWidth, defaults.ItemWidth);
    line.QuotedUnless("XSpacing", s.XSpacing, defaults.XSpacing);
    line.QuotedUnless("YSpacing", s.YSpacing, defaults.YSpacing);
    line.QuotedUnless("Direction", s.Direction, defaults.Direction);
    if (!s.WrapCount.empty()) line.Quoted("WrapCount", s.WrapCount);
    line.QuotedUnless("WrapDirection", s.WrapDirection, defaults.WrapDirection);
    line.QuotedUnless("IconSize", s.IconSize, defaults.IconSize);
    if (tessel)
        line.QuotedUnless("AlphaTransparency", s.AlphaTransparency, defaults.AlphaTransparency);
    line.Flag("StartHidden", s.StartHidden);
    line.Flag("EasyFocus", s.EasyFocus);
    line.Bare("OnLeftClick", {s.OnLeftClick});
    line.Bare("OnMiddleClick", {s.OnMiddleClick});
    line.Bare("OnRightClick", {s.OnRightClick});
    line.Bare("OnLeftDoubleClick", {OpenOrNone(s.OnLeftDoubleClick)});
    line.Bare("OnMiddleDoubleClick", {OpenOrNone(s.OnMiddleDoubleClick)});
    line.Bare("OnRightDoubleClick", {OpenOrNone(s.OnRightDoubleClick)});
    line.QuotedUnless("TextPosition", s.TextPosition, defaults.TextPosition);
    line.QuotedUnless("Font", s.Font, defaults.Font);
    line.QuotedUnless("FontHeight", s.FontHeight, defaults.FontHeight);
    if (shadow) {
        line.Key("FontShadow");
        line.QuotedUnless("FontShadowX", s.FontShadowX, defaults.FontShadowX);
        line.QuotedUnless("FontShadowY", s.FontShadowY, defaults.FontShadowY);
        line.QuotedUnless("FontShadowColor", s.FontShadowColor, defaults.FontShadowColor);
    }
    line.Flag("FontUnderline", s.FontUnderline);
    line.Flag("FontBold", s.FontBold);
    line.Flag("FontItalic", s.FontItalic);
    line.QuotedUnless("TextSpacing", s.TextSpacing, defaults.TextSpacing);
    line.QuotedUnless("SaturationIntensity", s.SaturationIntensity, defaults.SaturationIntensity);
    line.QuotedUnless("HueIntensity", s.HueIntensity, defaults.HueIntensity);
    if (!s.HueColor.empty()) line.Quoted("HueColor", s.HueColor);
    line.QuotedUnless("FontColor", s.FontColor, defaults.FontColor);
    if (s.TextBackground != defaults.TextBackground ||
        s.TextBorderLight != defaults.TextBorderLight ||
        s.TextBorderDark != defaults.TextBorderDark)
        out.Line(desktopPrefix + "Background \"" + s.TextBackground + "\" \"" + s.TextBorderLight +
                 "\" \"" + s.TextBorderDark + "\"");
    if (tessel && !s.Cursor.empty()) line.Quoted("Cursor", s.Cursor);
}
