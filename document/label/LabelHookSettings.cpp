#include "document/label/LabelHookSettings.h"

#include "document/label/LabelMainSettings.h"

namespace {
std::string Quoted(const std::string& value) {
    return "\"" + value + "\" ";
}
}  // namespace

std::string SliderHookLine(const LabelHookSettings& s, const std::string& label) {
    return "*" + label + "ModuleHook !SliderHook " + Quoted(s.SliderCaption) + Quoted(s.SliderX) +
           Quoted(s.SliderY) + Quoted(s.SliderOffset) + Quoted(s.SliderBackground) +
           Quoted(s.SliderHandle) + "#" + s.SliderFlags + " [" + s.SliderMode + "] " +
           s.SliderOptions + "\r\n";
}

std::string LabelHookLine(const LabelHookSettings& s, const std::string& label) {
    return "*" + label + "ModuleHook !LabelLsBoxHook " + s.LabelToHook + "\r\n";
}

void AddSliderHookLine(LabelHookSettings& s, const std::string& label) {
    AddListLine(s.HookedLabels, SliderHookLine(s, label));
}

void AddLabelHookLine(LabelHookSettings& s, const std::string& label) {
    AddListLine(s.HookedLabels, LabelHookLine(s, label));
}

void AppendHeaderBlock(SettingText& out, const LabelHookSettings& s,
                       const LabelMainSettings& main) {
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
    out.Raw(s.HookedLabels);
    out.EmptyLine();
    if (main.AlphaMap == 0 && s.HookIntoOther == 0) out.Line("*Label " + main.LabelName);
}
