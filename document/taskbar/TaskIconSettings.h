#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/StateNames.h"

// Icon Settings page: per-state button icons.
struct TaskIconSettings {
    int UseOneIcon = 1;
};

void AppendTaskbarIconSection(SettingText& out, const TaskIconSettings& s, const std::string& task, const StateNames& names);
