/*
 * Builds a form's taskbar text by appending its sections to one SettingText under the taskbar
 * prefix, then handing the finished text back. The one-argument form passes an empty buffer to the
 * two-argument one. The state word sets are chosen per text from each page's UseOne check box.
 */
#include "document/TaskbarDocument.h"

std::string TaskbarPrefix(const TaskMainSettings& main) {
    return main.TaskbarName.empty() ? std::string("Dockline") : main.TaskbarName;
}

std::string AssembleTaskbarText(const FormSettings& f) {
    return AssembleTaskbarText(f, std::string());
}

std::string AssembleTaskbarText(const FormSettings& f, std::string buffer) {
    const TaskMainSettings& main = f.taskMain;
    const std::string task = TaskbarPrefix(main);
    // The state words, and none while one set serves every state: the same for every text.
    static const StateNames kButtonStates{"Normal", "Active", "Minimized", "Flashing", "Hover"};
    static const StateNames kStates{"Normal", "Active", "Minimized", "Flashing"};
    // Function-local statics are built once, on the first call, and shared by every later call
    // instead of being rebuilt per text.
    static const StateNames kNoButtonStates = ChooseStateNames(1, kButtonStates);
    static const StateNames kNoStates = ChooseStateNames(1, kStates);
    // A UseOne field of exactly 1 picks the empty set; any other value picks the full set. Only
    // the button set carries Hover.
    const StateNames& buttonStates =
        f.taskButton.UseOneImage == 1 ? kNoButtonStates : kButtonStates;
    const StateNames& iconStates = f.taskIcon.UseOneIcon == 1 ? kNoStates : kStates;
    const StateNames& fontStates = f.taskFont.UseOneFont == 1 ? kNoStates : kStates;

    SettingText out(std::move(buffer));
    AppendTaskbarSettingsSection(out, main, task);
    AppendTaskbarImageSection(out, f.taskButton, task, buttonStates);
    // Icon and font lines appear only when ShowIcon or ShowText is exactly 1, while the settings,
    // image, events and remove sections are always written. The remove section gets no prefix.
    if (main.ShowIcon == 1) AppendTaskbarIconSection(out, f.taskIcon, task, iconStates);
    if (main.ShowText == 1) AppendTaskbarFontSection(out, f.taskFont, task, fontStates);
    AppendTaskbarEventsSection(out, f.taskEvents, task);
    AppendTaskbarRemoveSection(out, main);
    return out.TakeText();
}
