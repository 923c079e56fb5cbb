/*
 * Writes a label's animation lines under its name. The frame keys, plus the hover keys for a label
 * that isn't ghosted, are written only once some frame field is filled. Loops and delay are
 * written whenever they are set, and AlphaMap 1 suppresses everything.
 */
#include "document/label/LabelAnimationSettings.h"

#include "document/KeyLines.h"

void AppendAnimationLines(SettingText& out, const LabelAnimationSettings& s,
                          const LabelMainSettings& main) {
    if (main.AlphaMap == 1) return;
    const KeyLines line(out, main.LabelName);
    // Loops and delay alone describe no animation.
    const bool described = !s.ImageFrame.empty() || !s.FrameWidth.empty() ||
                           !s.FrameHeight.empty() || !s.FrameCount.empty() ||
                           !s.HoverImageFrame.empty() || !s.HoverFrameHeight.empty() ||
                           !s.HoverFrameWidth.empty() || !s.HoverFrameCount.empty();
    if (described) {
        AppendLabelSectionComment(out, "Animation Settings");
        line.Quoted(CORVID_KEY(ImageFrame));
        line.Quoted(CORVID_KEY(FrameCount));
        line.Quoted(CORVID_KEY(FrameHeight));
        line.Quoted(CORVID_KEY(FrameWidth));
        if (main.Ghosted == 0) {  // a ghosted label never shows its hover look
            line.Quoted(CORVID_KEY(HoverImageFrame));
            line.Quoted(CORVID_KEY(HoverFrameCount));
            line.Quoted(CORVID_KEY(HoverFrameHeight));
            line.Quoted(CORVID_KEY(HoverFrameWidth));
            // HoverFrameLoops sits with the hover keys, so unlike FrameLoops it is written only
            // inside a described animation of a label that isn't ghosted. Filling it alone does
            // not make the animation described.
            line.Quoted(CORVID_KEY(HoverFrameLoops));
        }
    }
    if (!s.FrameLoops.empty()) line.Quoted(CORVID_KEY(FrameLoops));
    if (!s.FrameDeley.empty()) line.Quoted(CORVID_KEY(FrameDeley));
}
