#include "document/taskbar/TaskFontSettings.h"

void AppendTaskbarFontSection(SettingText& out, const TaskFontSettings&, const std::string&,
                              const StateNames&) {
    out.Line(TaskbarSectionComment("Taskbar Font Settings"));
}
