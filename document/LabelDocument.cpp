/*
 * Builds the label text from a form. The module type's table entry picks which sections go into
 * one SettingText, in a fixed order, and each page's settings decide that section's own lines. The
 * header block comes first and the Desktop section, under the type's own prefix, comes last.
 */
#include "document/LabelDocument.h"

void AppendHeaderBlock(SettingText& out, const LabelHookSettings& s,
                       const LabelMainSettings& main) {
    // Every hook line begins with this; with LabelName "Clock" the first one reads
    // "*ClockModuleHook !ClockWorkHook".
    const std::string hook = "*" + main.LabelName + "ModuleHook ";
    if (main.UseTextEdit == 1) out.Line("TesselUseTextEdit");
    out.EmptyLine();
    out.Line(";Modules Hook");
    if (s.HookClockWork == 1) out.Line(hook + "!ClockWorkHook");
    if (s.HookLSXCommand == 1) out.Line(hook + "!CommandBoxHook");
    if (s.HookRainmeter == 1) out.Line(hook + "!RainmeterLsBoxHook");
    if (s.HookTaskbar == 1) out.Line(hook + "!TaskbarBoxHook");
    if (s.HookTasks == 1) out.Line(hook + "!TasksBoxHook");
    if (s.HookVTray == 1) out.Line(hook + "!vTrayHook");
    if (s.HookRabitVWM == 1) out.Line(hook + "!VWMLoadBoxHook");
    if (s.HookQuillon == 1) out.Line(hook + "!QuillonLsBoxHook");
    // The hooked labels list already carries its own CR LF line ends, so it is copied unchanged.
    out.Raw(s.HookedLabels);
    out.EmptyLine();
    // There is no *Label line while an alpha map is used or while the label hooks into another.
    if (main.AlphaMap == 0 && s.HookIntoOther == 0) out.Line({"*Label ", main.LabelName});
}

std::string DesktopPrefix(std::string_view moduleType) {
    return std::string(ModuleTypeNamed(moduleType).desktopPrefix);
}

bool DesktopIsOptional(std::string_view moduleType) {
    return ModuleTypeNamed(moduleType).desktopOptional;
}

std::string AssembleLabelText(const FormSettings& f) {
    return AssembleLabelText(f, std::string());
}

std::string AssembleLabelText(const FormSettings& f, std::string buffer) {
    const ModuleTypeEntry& type = ModuleTypeNamed(f.ModuleType);
    const LabelMainSettings& main = f.labelMain;
    // A ghosted label drops the header block, the events and the regions; its main, text,
    // animation and shortcut lines still follow their own conditions.
    const bool ghosted = main.Ghosted != 0;
    // The buffer's old text is cleared here, and its allocation is reused.
    SettingText out(std::move(buffer));
    if (type.labelSections) {
        if (type.headerBlock && !ghosted) AppendHeaderBlock(out, f.labelHook, main);
        AppendLabelMainSection(out, main, f.labelHook);
        AppendLabelTextSection(out, f.labelText, main);
        if (!ghosted) AppendLabelEventsSection(out, f.labelEvents, main);
        if (!ghosted && f.labelRegions.UseLabelRegions != 0)
            AppendRegionSection(out, f.labelRegions, main);
        if (main.AlphaMap == 0) AppendAnimationLines(out, f.labelAnimation, main);
        if (type.shortcuts && f.shortcuts.UseShortcut2 != 0)
            AppendShortcutSection(out, f.shortcuts, main);
    }
    // This does not depend on labelSections: Plinth writes only this section, when SetDesktop is
    // set, followed by the closing empty lines.
    if (!type.desktopPrefix.empty() && f.desktop.SetDesktop != 0)
        AppendDesktopSection(out, f.desktop, type.desktopPrefix);
    for (int i = 0; i < 4; ++i) out.EmptyLine();
    return out.TakeText();
}
