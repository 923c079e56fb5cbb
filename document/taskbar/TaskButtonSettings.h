#pragma once

#include <array>
#include <string>

#include "document/SettingText.h"
#include "document/StateNames.h"

// One button state's look: a background image with its drawing mode, edges, hue, saturation and
// alpha blend, or solid colours instead of the image.
struct ButtonStateSettings {
    std::string ButtonImageMode = "stretch";
    std::string ButtonImage;
    std::string ButtonImageLeftEdge = "0";
    std::string ButtonImageRightEdge = "0";
    std::string ButtonImageTopEdge = "0";
    std::string ButtonImageBottomEdge = "0";
    std::string ButtonSaturationIntensity = "255";
    std::string ButtonHueIntensity = "0";
    std::string ButtonHueColor = "FFFFFF";
    std::string ButtonAlphaBlend = "255";
    int ButtonUseSolidColors = 0;
    std::string ButtonSolidBgColor;
    std::string ButtonSolidLightColor;
    std::string ButtonSolidDarkColor;
    std::string ButtonSolidBevelSize = "0";
};

// Button page: one image or colour set per button state. The first set serves every button while
// UseOneImage is 1; the Use boxes choose which of the states are written otherwise.
struct TaskButtonSettings {
    int UseOneImage = 1;
    int UseNormalButton = 0;
    int UseActiveButton = 0;
    int UseMinimizedButton = 0;
    int UseFlashingButton = 0;
    int UseHoverButton = 0;
    // Indexed by ButtonState: All/Normal, Active, Minimized, Flashing, Hover. The hover look
    // starts fully hued.
    std::array<ButtonStateSettings, 5> Sets = [] {
        std::array<ButtonStateSettings, 5> sets{};
        sets[HoverState].ButtonHueIntensity = "255";
        return sets;
    }();
};

// "; --------------Taskbar Image Settings--------------" and the blocks of the sets in use; names
// holds the five Button state names.
void AppendTaskbarImageSection(SettingText& out, const TaskButtonSettings& s,
                               const std::string& task, const StateNames& names);
