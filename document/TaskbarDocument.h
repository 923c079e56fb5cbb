#pragma once

#include <string>

#include "document/taskbar/TaskButtonSettings.h"
#include "document/taskbar/TaskEventsSettings.h"
#include "document/taskbar/TaskFontSettings.h"
#include "document/taskbar/TaskIconSettings.h"
#include "document/taskbar/TaskMainSettings.h"

// The settings of the taskbar pages, as the pages last read them from their controls.
struct TaskbarPagesSettings {
    const TaskMainSettings& main;
    const TaskButtonSettings& button;
    const TaskFontSettings& font;
    const TaskIconSettings& icon;
    const TaskEventsSettings& events;
};

// The taskbar prefix: the taskbar name, or "Dockline" when none is given.
std::string TaskbarPrefix(const TaskMainSettings& main);

// The taskbar text: its six sections in their fixed order, ending with the remove section.
std::string AssembleTaskbarText(const TaskbarPagesSettings& pages);
