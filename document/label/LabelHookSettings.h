#pragma once

#include <string>

#include "document/SettingText.h"

struct LabelMainSettings;

// Label Hook page: other modules hooked into the label, and the hook lines the user collected.
struct LabelHookSettings {
    int HookClockWork = 0;
    int HookLSXCommand = 0;
    int HookRainmeter = 0;
    int HookTaskbar = 0;
    int HookTasks = 0;
    int HookVTray = 0;
    int HookQuillon = 0;
    int HookIntoOther = 0;
    std::string HookedLabels;  // lines end with CR LF
    int HookRabitVWM = 0;
};

// The block at the head of the label text, in front of the Label Main Settings section.
void AppendHeaderBlock(SettingText& out, const LabelHookSettings& s, const LabelMainSettings& main);
