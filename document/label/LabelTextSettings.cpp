/*
 * Writes the Label Text Settings section under the Main Settings page's label name, taking the
 * text page's values and the main page's Ghosted switch. Switches go through Flag, the Unless
 * calls skip fields equal to their defaults, and explicit checks skip empty optional fields.
 */
#include "document/label/LabelTextSettings.h"

#include "document/KeyLines.h"

void AppendLabelTextSection(SettingText& out, const LabelTextSettings& s,
                            const LabelMainSettings& main) {
    // Default-constructed, giving the values the Unless lines compare against.
    static const LabelTextSettings defaults;
    const KeyLines line(out, main.LabelName);
    const bool tooltips = main.Ghosted == 0;

    AppendLabelSectionComment(out, "Label Text Settings");
    line.Flag(CORVID_KEY(NoEscapeSequence));
    line.Flag(CORVID_KEY(NoTextSplit));
    // Without text, neither the Text line nor the HrefHoverConfig line is written.
    if (!s.Text.empty()) {
        line.Quoted(CORVID_KEY(Text));
        if (!s.HrefHoverPre.empty() || !s.HrefHoverPost.empty())
            // One key for two fields, the text before and after the link's text.
            line.Quoted("HrefHoverConfig", s.HrefHoverPre + ";" + s.HrefHoverPost);
    }
    line.QuotedUnless(CORVID_KEY_UNLESS(Font));
    line.QuotedUnless(CORVID_KEY_UNLESS(FontColor));
    line.QuotedUnless(CORVID_KEY_UNLESS(FontHeight));
    line.QuotedUnless(CORVID_KEY_UNLESS(FontAlign));
    line.QuotedUnless(CORVID_KEY_UNLESS(FontVertAlign));
    line.QuotedUnless(CORVID_KEY_UNLESS(TopBorder));
    line.QuotedUnless(CORVID_KEY_UNLESS(BottomBorder));
    line.QuotedUnless(CORVID_KEY_UNLESS(LeftBorder));
    line.QuotedUnless(CORVID_KEY_UNLESS(RightBorder));
    // The scroll value is bracketed, so "left" is written as "[left]".
    if (!s.Scroll.empty()) line.Bare(CORVID_KEY_NAME(Scroll), "[" + s.Scroll + "]");
    line.QuotedUnless(CORVID_KEY_UNLESS(ScrollInterval));
    line.QuotedUnless(CORVID_KEY_UNLESS(ScrollPad));
    line.QuotedUnless(CORVID_KEY_UNLESS(ScrollSpeed));
    if (tooltips) {
        line.Flag(CORVID_KEY(BalloonToolTip));
        if (!s.Tooltip.empty()) line.Quoted(CORVID_KEY(Tooltip));
        line.QuotedUnless(CORVID_KEY_UNLESS(TooltipMaxWidth));
    }
    line.QuotedUnless(CORVID_KEY_UNLESS(UpdateIntervall));
    line.Flag("FontBold ", s.FontBold);  // the module's files have it with a trailing blank
    line.Flag(CORVID_KEY(AutoLineBreak));
    if (!s.NewLineSpace.empty()) line.Bare(CORVID_KEY(NewLineSpace));
    line.Flag(CORVID_KEY(FontItalic));
    // The shadow's X, Y and colour are written with the switch even at their defaults, unlike the
    // Unless lines.
    if (s.FontShadow == 1) {
        line.Key(CORVID_KEY_NAME(FontShadow));
        line.Quoted(CORVID_KEY(FontShadowX));
        line.Quoted(CORVID_KEY(FontShadowY));
        line.Quoted(CORVID_KEY(FontShadowColor));
    }
    // Only 0 writes a line, with FALSE; the default 1 writes none.
    if (s.FontSmoothing == 0) line.Bare(CORVID_KEY_NAME(FontSmoothing), "FALSE");
    line.Flag(CORVID_KEY(FontUnderline));
    line.Flag(CORVID_KEY(UpdateAlways));
    line.Flag("UseFahrenheit ", s.UseFahrenheit);  // with a trailing blank, as FontBold
}
