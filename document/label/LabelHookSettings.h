#pragma once

#include <string>

#include "document/SettingText.h"

// Label Hook page: other modules hooked into the label, the slider and label hook lines the user
// collects, and whether this label itself is hooked into a box or another label.
struct LabelHookSettings {
    int HookClockWork = 0;
    int HookLSXCommand = 0;
    std::string LabelToHook;
    std::string SliderBackground;
    std::string SliderCaption;
    std::string SliderFlags = "0I";
    std::string SliderHandle;
    std::string SliderOffset = "1";
    std::string SliderOptions = "0";
    std::string SliderMode = "WINAMP";
    std::string SliderY;
    std::string SliderX;
    int HookRainmeter = 0;
    int HookTaskbar = 0;
    int HookTasks = 0;
    int HookVTray = 0;
    int HookQuillon = 0;
    int HookIntoOther = 0;
    std::string HookedLabels;  // lines end with CR LF
    int HookRabitVWM = 0;
};

// The slider hook line of "Add LSSlider To Use" for the label, CR LF included.
std::string SliderHookLine(const LabelHookSettings& s, const std::string& label);
// The hook line of "Add Label To Use" for the label, CR LF included.
std::string LabelHookLine(const LabelHookSettings& s, const std::string& label);
// The two Add buttons: the line goes to the end of HookedLabels.
void AddSliderHookLine(LabelHookSettings& s, const std::string& label);
void AddLabelHookLine(LabelHookSettings& s, const std::string& label);
