#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/StateNames.h"

// Button page: per-state button images or solid colours.
struct TaskButtonSettings {
    int UseOneImage = 1;
};

void AppendTaskbarImageSection(SettingText& out, const TaskButtonSettings& s, const std::string& task, const StateNames& names);
