#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Regions page: click regions composed per mouse button, collected in RegionLines.
struct LabelRegionsSettings {
    std::string LeftClickRegionAction = "none";
    std::string LeftClickRegionBottom = "0";
    std::string LeftClickRegionLeft = "0";
    std::string LeftClickRegionRight = "0";
    std::string LeftClickRegionTop = "0";
    std::string MiddleClickRegionAction = "none";
    std::string MiddleClickRegionLeft = "0";
    std::string MiddleClickRegionBottom = "0";
    std::string MiddleClickRegionRight = "0";
    std::string MiddleClickRegionTop = "0";
    std::string RightClickRegionAction = "none";
    std::string RightClickRegionBottom = "0";
    std::string RightClickRegionLeft = "0";
    std::string RightClickRegionRight = "0";
    std::string RightClickRegionTop = "0";
    int UseLabelRegions = 0;
    std::string RegionLines;  // lines end with CR LF
};

enum class RegionButton { Left, Right, Middle };

// The region line of the button's Add button for the label, CR LF included.
std::string RegionLine(const LabelRegionsSettings& s, RegionButton button,
                       const std::string& label);
// The button's Add button: the line goes to the end of RegionLines.
void AddRegionLine(LabelRegionsSettings& s, RegionButton button, const std::string& label);

// "; ----------------Region Settings----------------" and the collected lines, while regions are
// in use and the label is not ghosted.
void AppendRegionSection(SettingText& out, const LabelRegionsSettings& s,
                         const LabelMainSettings& main);
