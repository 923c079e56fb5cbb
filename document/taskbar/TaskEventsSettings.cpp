#include "document/taskbar/TaskEventsSettings.h"

void AppendTaskbarEventsSection(SettingText& out, const TaskEventsSettings&, const std::string&) {
    out.Line(TaskbarSectionComment("Taskbar Event Settings"));
}
