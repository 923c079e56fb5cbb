#include "document/TaskbarDocument.h"

std::string TaskbarPrefix(const TaskMainSettings& main) {
    return main.TaskbarName.empty() ? std::string("Dockline") : main.TaskbarName;
}

std::string AssembleTaskbarText(const FormSettings& f) {
    const TaskMainSettings& main = f.taskMain;
    const std::string task = TaskbarPrefix(main);
    const StateNames buttonStates = ChooseStateNames(
        f.taskButton.UseOneImage, {"Normal", "Active", "Minimized", "Flashing", "Hover"});
    const StateNames iconStates =
        ChooseStateNames(f.taskIcon.UseOneIcon, {"Normal", "Active", "Minimized", "Flashing"});
    const StateNames fontStates =
        ChooseStateNames(f.taskFont.UseOneFont, {"Normal", "Active", "Minimized", "Flashing"});

    SettingText out;
    AppendTaskbarSettingsSection(out, main, task);
    AppendTaskbarImageSection(out, f.taskButton, task, buttonStates);
    if (main.ShowIcon == 1) AppendTaskbarIconSection(out, f.taskIcon, task, iconStates);
    if (main.ShowText == 1) AppendTaskbarFontSection(out, f.taskFont, task, fontStates);
    AppendTaskbarEventsSection(out, f.taskEvents, task);
    AppendTaskbarRemoveSection(out, main);
    return out.Text();
}
