#include "document/taskbar/TaskIconSettings.h"

void AppendTaskbarIconSection(SettingText& out, const TaskIconSettings&, const std::string&,
                              const StateNames&) {
    out.Line(TaskbarSectionComment("Taskbar Icon Settings"));
}
