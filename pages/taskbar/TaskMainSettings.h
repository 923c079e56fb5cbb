#pragma once

#include <string>

#include "document/SettingText.h"

// Task Main Settings page: the taskbar window itself and its remove list.
struct TaskMainSettings {
    std::string TaskbarName;
    int ShowIcon = 1;
    int ShowText = 1;
    std::string RemoveLines;  // lines end with CR LF
};

// "; --------------Taskbar Settings--------------", the section that opens the taskbar text.
void AppendTaskbarSettingsSection(SettingText& out, const TaskMainSettings& s,
                                  const std::string& task);
// "; --------------Taskbar Remove Settings--------------", the section that ends it.
void AppendTaskbarRemoveSection(SettingText& out, const TaskMainSettings& s);
