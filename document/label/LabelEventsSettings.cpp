/*
 * Writes the event actions of a label that isn't ghosted, under its name. The drop line comes
 * first, then each action that has text. The SingleClick check box of each mouse button chooses
 * between its click pair and its double click.
 */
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
    // One key for two fields, what a drop does and where to.
    if (s.OnDropAction == "delete files")
        line.Bare("OnDrop", {"delete files"});
    else if (!s.OnDropPath.empty())
        line.Bare("OnDrop", {s.OnDropAction, "\"" + s.OnDropPath + "\""});
    action(CORVID_KEY(OnEnter));
    action(CORVID_KEY(OnLeave));
    action(CORVID_KEY(OnLeftClick), left);
    action(CORVID_KEY(OnLeftClickDown), left);
    // The double click needs exactly 0, so a check box that is neither 0 nor 1 writes neither the
    // click pair nor the double click.
    action(CORVID_KEY(OnLeftDoubleClick), s.LeftSingleClick == 0);
    action(CORVID_KEY(OnMiddleClick), middle);
    action(CORVID_KEY(OnMiddleClickDown), middle);
    action(CORVID_KEY(OnMiddleDoubleClick), s.MiddleSingleClick == 0);
    action(CORVID_KEY(OnRightClick), right);
    action(CORVID_KEY(OnRightClickDown), right);
    action(CORVID_KEY(OnRightDoubleClick), s.RightSingleClick == 0);
    action(CORVID_KEY(OnResize));
    action(CORVID_KEY(OnMove));
    action(CORVID_KEY(OnTextChange));
    action(CORVID_KEY(OnWheelDown));
    action(CORVID_KEY(OnWheelUp));
}
