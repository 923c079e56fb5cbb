#include "document/taskbar/TaskButtonSettings.h"

void AppendTaskbarImageSection(SettingText& out, const TaskButtonSettings&, const std::string&,
                               const StateNames&) {
    out.Line(TaskbarSectionComment("Taskbar Image Settings"));
}
