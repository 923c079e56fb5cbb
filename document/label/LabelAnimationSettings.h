#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Animation page: frame animation for the normal and the hover look. The frames of an animation
// stand side by side in one image.
struct LabelAnimationSettings {
    std::string FrameCount;
    std::string FrameDeley;
    std::string FrameHeight;
    std::string FrameLoops;
    std::string FrameWidth;
    std::string HoverFrameCount;
    std::string HoverFrameHeight;
    std::string HoverFrameLoops;
    std::string HoverFrameWidth;
    std::string ImageFrame;
    std::string HoverImageFrame;
};

// "; ----------------Animation Settings----------------" with the frame lines once an animation is
// described, then the loops and delay lines; nothing under an alpha map.
void AppendAnimationLines(SettingText& out, const LabelAnimationSettings& s,
                          const LabelMainSettings& main);
