#pragma once

#include <string>

#include "document/SettingText.h"

// Events page: what a click with each mouse button does to a task button, and the commands run
// on the taskbar's own events. Every action is held exactly as typed or chosen.
struct TaskEventsSettings {
    std::string OnAdd;
    std::string OnEnter;
    std::string OnLeave;
    std::string OnLeftClickDown;
    std::string OnLeftClickUp;
    std::string OnMiddleClickDown;
    std::string OnMiddleClickUp;
    std::string OnMove;
    std::string OnRemove;
    std::string OnResize;
    std::string OnRightClickDowm;  // the module reads the key with this spelling
    std::string OnRightClickUp;
    std::string OnWheelDown;
    std::string OnWheelUp;
    std::string OnLeftClickButton = ".select";
    std::string OnMiddleClickButton = ".none";
    std::string OnRightClickButton = ".menu";
};

// "; --------------Taskbar Event Settings--------------": the three button actions always, then
// each taskbar action that is not empty.
void AppendTaskbarEventsSection(SettingText& out, const TaskEventsSettings& s,
                                const std::string& task);
