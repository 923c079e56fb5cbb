/*
 * Writes the Taskbar Event Settings section under the task's name from the Events page's actions,
 * each as a bare value.
 */
#include "document/taskbar/TaskEventsSettings.h"

#include "document/KeyLines.h"

void AppendTaskbarEventsSection(SettingText& out, const TaskEventsSettings& s,
                                const std::string& task) {
    const KeyLines line(out, task);
    // Skips any action that is left empty, so an untouched taskbar event writes no line.
    const auto unlessEmpty = [&line](std::string_view key, const std::string& value) {
        if (!value.empty()) line.Bare(key, {value});
    };
    AppendTaskbarSectionComment(out, "Taskbar Event Settings");
    // Written even at their defaults; left, middle, right, unlike the page.
    line.Bare(CORVID_KEY(OnLeftClickButton));
    line.Bare(CORVID_KEY(OnMiddleClickButton));
    line.Bare(CORVID_KEY(OnRightClickButton));
    // The taskbar events are written in this fixed order, not in the member order of
    // TaskEventsSettings.
    unlessEmpty(CORVID_KEY(OnAdd));
    unlessEmpty(CORVID_KEY(OnRemove));
    unlessEmpty(CORVID_KEY(OnEnter));
    unlessEmpty(CORVID_KEY(OnLeave));
    unlessEmpty(CORVID_KEY(OnLeftClickDown));
    unlessEmpty(CORVID_KEY(OnLeftClickUp));
    unlessEmpty(CORVID_KEY(OnMiddleClickDown));
    unlessEmpty(CORVID_KEY(OnMiddleClickUp));
    unlessEmpty(CORVID_KEY(OnRightClickDowm));
    unlessEmpty(CORVID_KEY(OnRightClickUp));
    unlessEmpty(CORVID_KEY(OnWheelDown));
    unlessEmpty(CORVID_KEY(OnWheelUp));
    unlessEmpty(CORVID_KEY(OnMove));
    unlessEmpty(CORVID_KEY(OnResize));
}
