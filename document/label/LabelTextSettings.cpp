#include "document/label/LabelTextSettings.h"

#include "document/KeyLines.h"

void AppendLabelTextSection(SettingText& out, const LabelTextSettings& s,
                            const LabelMainSettings& main) {
    const KeyLines line(out, main.LabelName);
    const bool tooltips = main.Ghosted == 0;

    out.Line(LabelSectionComment("Label Text Settings"));
    line.Flag("NoEscapeSequence", s.NoEscapeSequence);
    line.Flag("NoTextSplit", s.NoTextSplit);
    if (!s.Text.empty()) {
        line.Quoted("Text", s.Text);
        if (!s.HrefHoverPre.empty() || !s.HrefHoverPost.empty())
            line.Quoted("HrefHoverConfig", s.HrefHoverPre + ";" + s.HrefHoverPost);
    }
    line.QuotedUnless("Font", s.Font, "Arial");
    line.QuotedUnless("FontColor", s.FontColor, "000000");
    line.QuotedUnless("FontHeight", s.FontHeight, "15");
    line.QuotedUnless("FontAlign", s.FontAlign, "center");
    line.QuotedUnless("FontVertAlign", s.FontVertAlign, "center");
    line.QuotedUnless("TopBorder", s.TopBorder, "0");
    line.QuotedUnless("BottomBorder", s.BottomBorder, "0");
    line.QuotedUnless("LeftBorder", s.LeftBorder, "0");
    line.QuotedUnless("RightBorder", s.RightBorder, "0");
    if (!s.Scroll.empty()) line.Key("Scroll [" + s.Scroll + "]");
    line.QuotedUnless("ScrollInterval", s.ScrollInterval, "100");
    line.QuotedUnless("ScrollPad", s.ScrollPad, "10");
    line.QuotedUnless("ScrollSpeed", s.ScrollSpeed, "1");
    if (tooltips) {
        line.Flag("BalloonToolTip", s.BalloonToolTip);
        if (!s.Tooltip.empty()) line.Quoted("Tooltip", s.Tooltip);
        line.QuotedUnless("TooltipMaxWidth", s.TooltipMaxWidth, "300");
    }
    line.QuotedUnless("UpdateIntervall", s.UpdateIntervall, "1000");
    line.Flag("FontBold ", s.FontBold);  // with its trailing blank
    line.Flag("AutoLineBreak", s.AutoLineBreak);
    if (!s.NewLineSpace.empty()) line.Bare("NewLineSpace", {s.NewLineSpace});
    line.Flag("FontItalic", s.FontItalic);
    if (s.FontShadow == 1) {
        line.Key("FontShadow");
        line.Quoted("FontShadowX", s.FontShadowX);
        line.Quoted("FontShadowY", s.FontShadowY);
        line.Quoted("FontShadowColor", s.FontShadowColor);
    }
    if (s.FontSmoothing == 0) line.Key("FontSmoothing FALSE");
    line.Flag("FontUnderline", s.FontUnderline);
    line.Flag("UpdateAlways", s.UpdateAlways);
    line.Flag("UseFahrenheit ", s.UseFahrenheit);  // with its trailing blank
}
