#include "pages/taskbar/TaskMainSettings.h"

void AppendTaskbarSettingsSection(SettingText& out, const TaskMainSettings&, const std::string&) {
    out.Line(TaskbarSectionComment("Taskbar Settings"));
}

void AppendTaskbarRemoveSection(SettingText& out, const TaskMainSettings& s) {
    out.Line(TaskbarSectionComment("Taskbar Remove Settings"));
    out.Raw(s.RemoveLines);
    out.EmptyLine();
}
