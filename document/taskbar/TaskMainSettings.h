#pragma once

#include <string>
#include <string_view>

#include "document/SettingText.h"

// Task Main Settings page: the taskbar window itself, its background and button layout, and the
// list of windows it removes.
struct TaskMainSettings {
    std::string TaskbarName;
    int AlwaysOnTop = 0;
    int StartHidden = 0;
    int NoCreateAtStartup = 0;
    int FocusOnEnter = 0;
    int LoadInBox = 0;
    int TransparencyMode = 0;
    int UpdateIntervall = 0;
    int ShowTooltip = 1;
    int UseGrouping = 0;
    int NoMinimizeOnClick = 0;
    int ShowIcon = 1;
    int ShowText = 1;
    std::string X = "0";
    std::string Y = "0";
    std::string Width = "$resolutionx$";
    std::string Height = "32";
    std::string LeftBorder = "0";
    std::string RightBorder = "0";
    std::string TopBorder = "0";
    std::string BottomBorder = "0";
    std::string MaxButtonWidth = "$resolutionx$";
    std::string MaxButtonHeight = "32";
    std::string ButtonXSpacing = "0";
    std::string ButtonYSpacing = "0";
    int AutoLines = 0;
    std::string MinButtonWidth;
    std::string MinButtonHeight;
    std::string Lines = "1";
    std::string MaxLines;
    std::string AlphaTransparency = "255";
    std::string ButtonDisplay = "all";
    std::string ButtonDirection = ".right";
    std::string Image;
    std::string ImageLeftEdge = "0";
    std::string ImageRightEdge = "0";
    std::string ImageTopEdge = "0";
    std::string ImageBottomEdge = "0";
    std::string SaturationIntensity = "255";
    std::string HueIntensity = "0";
    std::string HueColor = "FFFFFF";
    int UseSolidColors = 0;
    std::string SolidBgColor;
    std::string SolidLightColor;
    std::string SolidDarkColor;
    std::string SolidBevelSize;
    std::string RemoveWindowName;
    std::string RemoveClassName;
    std::string RemoveLines;  // lines end with CR LF
};

// The ButtonDirection line is left out at the module's own default, so the page's default ".right"
// is written; a file without the line means ".left".
inline constexpr std::string_view kOmittedButtonDirection = ".left";

// One line of the remove list, ending with CR LF: who removes, then the window name and the class
// name, each quoted, or ".none" when empty.
std::string TaskbarRemoveLine(const TaskMainSettings& s);
// Appends that line to the remove list. A last line typed without a line end is ended first, so
// that the two lines do not run together.
void AddTaskbarRemoveLine(TaskMainSettings& s);

// "; --------------Taskbar Settings--------------", the section that opens the taskbar text.
void AppendTaskbarSettingsSection(SettingText& out, const TaskMainSettings& s,
                                  const std::string& task);
// "; --------------Taskbar Remove Settings--------------", the section that ends it.
void AppendTaskbarRemoveSection(SettingText& out, const TaskMainSettings& s);
