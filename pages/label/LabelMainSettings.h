#pragma once

#include <string>

#include "document/SettingText.h"

// Main Settings page: name, place, look and the switches that steer the rest of the label text.
struct LabelMainSettings {
    std::string LabelName = "Label";
    int AlphaMap = 0;
    int Ghosted = 0;
    int UseTextEdit = 0;
};

struct LabelHookSettings;

// "; ----------------Label Main Settings----------------" and its lines.
void AppendLabelMainSection(SettingText& out, const LabelMainSettings& s,
                            const LabelHookSettings& hook);
