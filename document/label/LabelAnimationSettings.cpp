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
        line.Quoted("ImageFrame", s.ImageFrame);
        line.Quoted("FrameCount", s.FrameCount);
        line.Quoted("FrameHeight", s.FrameHeight);
        line.Quoted("FrameWidth", s.FrameWidth);
        if (main.Ghosted == 0) {  // a ghosted label never shows its hover look
            line.Quoted("HoverImageFrame", s.HoverImageFrame);
            line.Quoted("HoverFrameCount", s.HoverFrameCount);
            line.Quoted("HoverFrameHeight", s.HoverFrameHeight);
            line.Quoted("HoverFrameWidth", s.HoverFrameWidth);
            line.Quoted("HoverFrameLoops", s.HoverFrameLoops);
        }
    }
    if (!s.FrameLoops.empty()) line.Quoted("FrameLoops", s.FrameLoops);
    if (!s.FrameDeley.empty()) line.Quoted("FrameDeley", s.FrameDeley);
}
