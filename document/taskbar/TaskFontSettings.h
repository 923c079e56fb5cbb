#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/StateNames.h"

// Font Settings page: per-state button fonts.
struct TaskFontSettings {
    int UseOneFont = 1;
};

void AppendTaskbarFontSection(SettingText& out, const TaskFontSettings& s, const std::string& task, const StateNames& names);
