#pragma once

#include <string>

#include "document/SettingText.h"

// Events page: button and taskbar actions.
struct TaskEventsSettings {};

void AppendTaskbarEventsSection(SettingText& out, const TaskEventsSettings& s, const std::string& task);
