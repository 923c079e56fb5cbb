#include "document/TaskbarDocument.h"

std::string TaskbarPrefix(const TaskMainSettings& main) {
    return main.TaskbarName.empty() ? std::string("Dockline") : main.TaskbarName;
}

std::string AssembleTaskbarText(const TaskbarPagesSettings& p) {
    const std::string task = TaskbarPrefix(p.main);
    const StateNames buttonStates = ChooseStateNames(
        p.button.UseOneImage, {"Normal", "Active", "Minimized", "Flashing", "Hover"});
    const StateNames iconStates =
        ChooseStateNames(p.icon.UseOneIcon, {"Normal", "Active", "Minimized", "Flashing"});
    const StateNames fontStates =
        ChooseStateNames(p.font.UseOneFont, {"Normal", "Active", "Minimized", "Flashing"});

    SettingText out;
    AppendTaskbarSettingsSection(out, p.main, task);
    AppendTaskbarImageSection(out, p.button, task, buttonStates);
    if (p.main.ShowIcon == 1) AppendTaskbarIconSection(out, p.icon, task, iconStates);
    if (p.main.ShowText == 1) AppendTaskbarFontSection(out, p.font, task, fontStates);
    AppendTaskbarEventsSection(out, p.events, task);
    AppendTaskbarRemoveSection(out, p.main);
    return out.Text();
}
