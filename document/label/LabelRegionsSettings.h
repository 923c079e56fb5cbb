#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Regions page: click regions composed per mouse button.
struct LabelRegionsSettings {
    int UseLabelRegions = 0;
};

void AppendRegionSection(SettingText& out, const LabelRegionsSettings& s, const LabelMainSettings& main);
