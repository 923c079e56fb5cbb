#pragma once

#include <string>
#include <string_view>

#include "document/ModuleTypes.h"
#include "document/label/LabelFields.h"
#include "document/taskbar/TaskbarFields.h"

// Everything a form file holds: the module type, which texts a save writes, and the fields of
// every page that writes text. Each member starts at its default, so a form that lacks a field
// keeps the default.
struct FormSettings {
    std::string ModuleType{kModuleTypes.front().name};
    // The window's Show/Save Label and Show/Save Taskbar boxes: 1 when a save writes that text.
    int ShowSaveLabel = 1;
    int ShowSaveTaskbar = 1;
    LabelMainSettings labelMain;
    LabelTextSettings labelText;
    LabelEventsSettings labelEvents;
    LabelRegionsSettings labelRegions;
    LabelHookSettings labelHook;
    LabelAnimationSettings labelAnimation;
    DesktopSettings desktop;
    ShortcutsSettings shortcuts;
    TaskMainSettings taskMain;
    TaskButtonSettings taskButton;
    TaskFontSettings taskFont;
    TaskIconSettings taskIcon;
    TaskEventsSettings taskEvents;
};

// page(name, settings) once per page, in tab order; the names are the form file's section names.
template <class F>
void VisitPages(FormSettings& form, F&& page) {
    page("LabelMain", form.labelMain);
    page("LabelText", form.labelText);
    page("LabelEvents", form.labelEvents);
    page("LabelRegions", form.labelRegions);
    page("LabelHook", form.labelHook);
    page("LabelAnimation", form.labelAnimation);
    page("Desktop", form.desktop);
    page("Shortcuts", form.shortcuts);
    page("TaskMain", form.taskMain);
    page("TaskButton", form.taskButton);
    page("TaskFont", form.taskFont);
    page("TaskIcon", form.taskIcon);
    page("TaskEvents", form.taskEvents);
}

// Fields that hold a list of lines (CR LF line ends); every other text field is one line.
bool IsListField(std::string_view name);
