#include "document/label/LabelTextSettings.h"

#include "document/KeyLines.h"

void AppendLabelTextSection(SettingText& out, const LabelTextSettings& s,
                            const LabelMainSettings& main) {
    static const LabelTextSettings defaults;
    const KeyLines line(out, main.LabelName);
    const bool tooltips = main.Ghosted == 0;

    AppendLabelSectionComment(out, "Label Text Settings");
    line.Flag("NoEscapeSequence", s.NoEscapeSequence);
    line.Flag("NoTextSplit", s.NoTextSplit);
    if (!s.Text.empty()) {
        line.Quoted("Text", s.Text);
        if (!s.HrefHoverPre.empty() || !s.HrefHoverPost.empty())
            line.Quoted("HrefHoverConfig", s.HrefHoverPre + ";" + s.HrefHoverPost);
    }
    line.QuotedUnless("Font", s.Font, defaults.Font);
    line.QuotedUnless("FontColor", s.FontColor, defaults.FontColor);
    line.QuotedUnless("FontHeight", s.FontHeight, defaults.FontHeight);
    line.QuotedUnless("FontAlign", s.FontAlign, defaults.FontAlign);
    line.QuotedUnless("FontVertAlign", s.FontVertAlign, defaults.FontVertAlign);
    line.QuotedUnless("TopBorder", s.TopBorder, defaults.TopBorder);
    line.QuotedUnless("BottomBorder", s.BottomBorder, defaults.BottomBorder);
    line.QuotedUnless("LeftBorder", s.LeftBorder, defaults.LeftBorder);
    line.QuotedUnless("RightBorder", s.RightBorder, defaults.RightBorder);
    if (!s.Scroll.empty()) line.Key("Scroll [" + s.Scroll + "]");
    line.QuotedUnless("ScrollInterval", s.ScrollInterval, defaults.ScrollInterval);
    line.QuotedUnless("ScrollPad", s.ScrollPad, defaults.ScrollPad);
    line.QuotedUnless("ScrollSpeed", s.ScrollSpeed, defaults.ScrollSpeed);
    if (tooltips) {
        line.Flag("BalloonToolTip", s.BalloonToolTip);
        if (!s.Tooltip.empty()) line.Quoted("Tooltip", s.Tooltip);
        line.QuotedUnless("TooltipMaxWidth", s.TooltipMaxWidth, defaults.TooltipMaxWidth);
    }
    line.QuotedUnless("UpdateIntervall", s.UpdateIntervall, defaults.UpdateIntervall);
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
