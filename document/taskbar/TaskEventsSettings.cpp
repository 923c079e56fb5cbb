#include "document/taskbar/TaskEventsSettings.h"

#include "document/KeyLines.h"

void AppendTaskbarEventsSection(SettingText& out, const TaskEventsSettings& s,
                                const std::string& task) {
    const KeyLines line(out, task);
    const auto unlessEmpty = [&line](std::string_view key, const std::string& value) {
        if (!value.empty()) line.Bare(key, {value});
    };
    AppendTaskbarSectionComment(out, "Taskbar Event Settings");
    // Written even at their defaults; left, middle, right, unlike the page.
    line.Bare("OnLeftClickButton", {s.OnLeftClickButton});
    line.Bare("OnMiddleClickButton", {s.OnMiddleClickButton});
    line.Bare("OnRightClickButton", {s.OnRightClickButton});
    unlessEmpty("OnAdd", s.OnAdd);
    unlessEmpty("OnRemove", s.OnRemove);
    unlessEmpty("OnEnter", s.OnEnter);
    unlessEmpty("OnLeave", s.OnLeave);
    unlessEmpty("OnLeftClickDown", s.OnLeftClickDown);
    unlessEmpty("OnLeftClickUp", s.OnLeftClickUp);
    unlessEmpty("OnMiddleClickDown", s.OnMiddleClickDown);
    unlessEmpty("OnMiddleClickUp", s.OnMiddleClickUp);
    unlessEmpty("OnRightClickDowm", s.OnRightClickDowm);
    unlessEmpty("OnRightClickUp", s.OnRightClickUp);
    unlessEmpty("OnWheelDown", s.OnWheelDown);
    unlessEmpty("OnWheelUp", s.OnWheelUp);
    unlessEmpty("OnMove", s.OnMove);
    unlessEmpty("OnResize", s.OnResize);
}
