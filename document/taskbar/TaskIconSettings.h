#pragma once

#include <array>
#include <string>

#include "document/SettingText.h"
#include "document/StateNames.h"

// One button state's icon: its place, size, hue and saturation.
struct IconStateSettings {
    std::string IconX = "0";
    std::string IconY = "0";
    std::string IconSize = "16";
    std::string IconSaturationIntensity = "255";
    std::string IconHueIntensity = "0";
    std::string IconHueColor = "FFFFFF";
};

// Icon Settings page: one icon set per button state (no hover). The first set serves every button
// while UseOneIcon is 1; the Use boxes choose which of the states are written otherwise.
struct TaskIconSettings {
    int UseOneIcon = 1;
    int UseNormalIcon = 0;
    int UseActiveIcon = 0;
    int UseMinimizedIcon = 0;
    int UseFlashingIcon = 0;
    // Indexed by ButtonState: All/Normal, Active, Minimized, Flashing.
    std::array<IconStateSettings, 4> Sets{};
};

// "; --------------Taskbar Icon Settings--------------" and the blocks of the sets in use; names
// holds the four Icon state names.
void AppendTaskbarIconSection(SettingText& out, const TaskIconSettings& s, const std::string& task,
                              const StateNames& names);
