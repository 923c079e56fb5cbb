#pragma once

#include <string>

#include "document/FormSettings.h"

// The taskbar prefix: the taskbar name, or "Dockline" when none is given.
std::string TaskbarPrefix(const TaskMainSettings& main);

// The form's taskbar text: its six sections in their fixed order, ending with the remove section.
std::string AssembleTaskbarText(const FormSettings& form);
// The same in buffer's room (its text replaced), for a caller that builds texts by the thousand.
std::string AssembleTaskbarText(const FormSettings& form, std::string buffer);
