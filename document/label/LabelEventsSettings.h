#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Events page: the actions of a label's mouse, drop, text, wheel, resize and move events. Members
// follow the page's data exchange order; actions are kept exactly as typed, check boxes are 0/1.
struct LabelEventsSettings {
    std::string OnDropAction;  // "move", "copy", "delete files" or nothing chosen
    std::string OnDropPath;
    std::string OnEnter;
    std::string OnLeave;
    std::string OnLeftClick;
    std::string OnLeftDoubleClick;
    std::string OnMiddleClick;
    std::string OnMiddleDoubleClick;
    std::string OnResize;
    std::string OnRightClick;
    std::string OnRightDoubleClick;
    std::string OnTextChange;
    std::string OnWheelDown;
    std::string OnWheelUp;
    // Per mouse button: 1 uses the click actions (up and down), 0 the double click action.
    int LeftSingleClick = 1;
    int MiddleSingleClick = 1;
    int RightSingleClick = 1;
    std::string OnMove;
    std::string OnLeftClickDown;
    std::string OnMiddleClickDown;
    std::string OnRightClickDown;
};

// "; ----------------Label Event Settings----------------" and its lines; nothing at all for a
// ghosted label.
void AppendLabelEventsSection(SettingText& out, const LabelEventsSettings& s,
                              const LabelMainSettings& main);
