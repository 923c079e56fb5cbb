#include "document/label/LabelEventsSettings.h"

#include "document/KeyLines.h"

void AppendLabelEventsSection(SettingText& out, const LabelEventsSettings& s,
                              const LabelMainSettings& main) {
    if (main.Ghosted != 0) return;
    const KeyLines line(out, main.LabelName);
    // An action is written bare, exactly as typed, when there is one.
    const auto action = [&line](const char* key, const std::string& value, bool used = true) {
        if (used && !value.empty()) line.Bare(key, {value});
    };
    const bool left = s.LeftSingleClick == 1, middle = s.MiddleSingleClick == 1,
               right = s.RightSingleClick == 1;

    AppendLabelSectionComment(out, "Label Event Settings");
    if (s.OnDropAction == "delete files")
        line.Key("OnDrop delete files");
    else if (!s.OnDropPath.empty())
        line.Bare("OnDrop", {s.OnDropAction, "\"" + s.OnDropPath + "\""});
    action("OnEnter", s.OnEnter);
    action("OnLeave", s.OnLeave);
    action("OnLeftClick", s.OnLeftClick, left);
    action("OnLeftClickDown", s.OnLeftClickDown, left);
    action("OnLeftDoubleClick", s.OnLeftDoubleClick, s.LeftSingleClick == 0);
    action("OnMiddleClick", s.OnMiddleClick, middle);
    action("OnMiddleClickDown", s.OnMiddleClickDown, middle);
    action("OnMiddleDoubleClick", s.OnMiddleDoubleClick, s.MiddleSingleClick == 0);
    action("OnRightClick", s.OnRightClick, right);
    action("OnRightClickDown", s.OnRightClickDown, right);
    action("OnRightDoubleClick", s.OnRightDoubleClick, s.RightSingleClick == 0);
    action("OnResize", s.OnResize);
    action("OnMove", s.OnMove);
    action("OnTextChange", s.OnTextChange);
    action("OnWheelDown", s.OnWheelDown);
    action("OnWheelUp", s.OnWheelUp);
}
