#pragma once

#include <array>
#include <string>

#include "document/SettingText.h"
#include "document/StateNames.h"

// One button state's text: font, colour, height, alignment, borders and shadow. Bold, underline
// and italic come with a picked font and can be set by hand, but no line is written for them.
struct FontStateSettings {
    std::string FontLeftBorder = "0";
    std::string FontRightBorder = "0";
    std::string FontTopBorder = "0";
    std::string FontBottomBorder = "0";
    int FontBold = 0;
    int FontUnderline = 0;
    int FontItalic = 0;
    std::string Font = "Arial";
    std::string FontColor = "000000";
    std::string FontHeight = "15";
    std::string FontAlign = "left";
    std::string FontVertAlign = "center";
    int FontShadow = 0;
    std::string FontShadowColor = "000000";
    std::string FontShadowX = "1";
    std::string FontShadowY = "1";
};

// Font Settings page: one font set per button state (no hover). The first set serves every button
// while UseOneFont is 1; the Use boxes choose which of the states are written otherwise.
struct TaskFontSettings {
    int UseOneFont = 1;
    int UseNormalFont = 0;
    int UseActiveFont = 0;
    int UseMinimizedFont = 0;
    int UseFlashingFont = 0;
    // Indexed by ButtonState: All/Normal, Active, Minimized, Flashing.
    std::array<FontStateSettings, 4> Sets{};
};

// "; --------------Taskbar Font Settings--------------" and the blocks of the sets in use; names
// holds the four Font state names.
void AppendTaskbarFontSection(SettingText& out, const TaskFontSettings& s, const std::string& task,
                              const StateNames& names);
