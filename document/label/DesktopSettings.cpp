#include "document/label/DesktopSettings.h"

#include "document/KeyLines.h"

namespace {
const char* OpenOrNone(int open) {
    return open == 1 ? ".open" : ".none";
}
}  // namespace

void AppendDesktopSection(SettingText& out, const DesktopSettings& s,
                          const std::string& desktopPrefix) {
    const KeyLines line(out, desktopPrefix);
    // Remember Position, Alpha Transparency and Cursor belong to the label module's desktop (the
    // "TesselDesktop" prefix); the desktop module has no such keys, whatever the fields still hold
    // from an earlier choice.
    const bool tessel = desktopPrefix == "TesselDesktop";
    const bool shadow = s.FontShadow == 1;

    out.Line(LabelSectionComment("Desktop Settings"));
    line.Quoted("ConfigFile", s.ConfigFile);
    out.Line("include \"" + s.ConfigFile + "\"");
    line.Flag("NoWorkspace", s.NoWorkspace);
    line.Flag("NoMyDocuments", s.NoMyDocuments);
    line.Flag("NoNetwork", s.NoNetwork);
    line.Flag("NoTrashcan", s.NoTrashcan);
    line.Key(s.AutoCreate == 1 ? "AutoCreate True" : "AutoCreate False");
    if (s.Moveable == 0) line.Key("Moveable FALSE");
    if (tessel && s.RememberPosition == 0) line.Key("RememberPosition FALSE");
    line.QuotedUnless("X", s.X, "5");
    line.QuotedUnless("Y", s.Y, "5");
    line.QuotedUnless("ItemHeight", s.ItemHeight, "75");
    line.QuotedUnless("ItemWidth", s.ItemWidth, "100");
    line.QuotedUnless("XSpacing", s.XSpacing, "5");
    line.QuotedUnless("YSpacing", s.YSpacing, "5");
    line.QuotedUnless("Direction", s.Direction, "right");
    if (!s.WrapCount.empty()) line.Quoted("WrapCount", s.WrapCount);
    line.QuotedUnless("WrapDirection", s.WrapDirection, "down");
    line.QuotedUnless("IconSize", s.IconSize, "32");
    if (tessel) line.QuotedUnless("AlphaTransparency", s.AlphaTransparency, "255");
    line.Flag("StartHidden", s.StartHidden);
    line.Flag("EasyFocus", s.EasyFocus);
    line.Bare("OnLeftClick", {s.OnLeftClick});
    line.Bare("OnMiddleClick", {s.OnMiddleClick});
    line.Bare("OnRightClick", {s.OnRightClick});
    line.Bare("OnLeftDoubleClick", {OpenOrNone(s.OnLeftDoubleClick)});
    line.Bare("OnMiddleDoubleClick", {OpenOrNone(s.OnMiddleDoubleClick)});
    line.Bare("OnRightDoubleClick", {OpenOrNone(s.OnRightDoubleClick)});
    line.QuotedUnless("TextPosition", s.TextPosition, "bottom");
    line.QuotedUnless("Font", s.Font, "Arial");
    line.QuotedUnless("FontHeight", s.FontHeight, "15");
    if (shadow) {
        line.Key("FontShadow");
        line.QuotedUnless("FontShadowX", s.FontShadowX, "1");
        line.QuotedUnless("FontShadowY", s.FontShadowY, "1");
        line.QuotedUnless("FontShadowColor", s.FontShadowColor, "808080");
    }
    line.Flag("FontUnderline", s.FontUnderline);
    line.Flag("FontBold", s.FontBold);
    line.Flag("FontItalic", s.FontItalic);
    line.QuotedUnless("TextSpacing", s.TextSpacing, "5");
    line.QuotedUnless("SaturationIntensity", s.SaturationIntensity, "255");
    line.QuotedUnless("HueIntensity", s.HueIntensity, "255");
    if (!s.HueColor.empty()) line.Quoted("HueColor", s.HueColor);
    line.QuotedUnless("FontColor", s.FontColor, "000000");
    if (s.TextBackground != "FF00FF" || s.TextBorderLight != "FF00FF" ||
        s.TextBorderDark != "FF00FF")
        out.Line(desktopPrefix + "Background \"" + s.TextBackground + "\" \"" + s.TextBorderLight +
                 "\" \"" + s.TextBorderDark + "\"");
    if (tessel && !s.Cursor.empty()) line.Quoted("Cursor", s.Cursor);
}
