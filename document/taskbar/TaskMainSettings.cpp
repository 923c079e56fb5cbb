#include "document/taskbar/TaskMainSettings.h"

#include <string_view>

#include "document/KeyLines.h"

std::string TaskbarRemoveLine(const TaskMainSettings& s) {
    // Without a taskbar name the line is addressed to the desktop module, not to the prefix.
    std::string line = s.TaskbarName.empty() ? "Plinth " : s.TaskbarName + " ";
    line += s.RemoveWindowName.empty() ? ".none " : "\"" + s.RemoveWindowName + "\" ";
    line += s.RemoveClassName.empty() ? ".none" : "\"" + s.RemoveClassName + "\"";
    return line + "\r\n";
}

void AddTaskbarRemoveLine(TaskMainSettings& s) {
    AddListLine(s.RemoveLines, TaskbarRemoveLine(s));
}

void AppendTaskbarSettingsSection(SettingText& out, const TaskMainSettings& s,
                                  const std::string& task) {
    static const TaskMainSettings defaults;
    const KeyLines line(out, task);
    AppendTaskbarSectionComment(out, "Taskbar Settings");
    if (!s.TaskbarName.empty()) out.Line({"*Dockline ", s.TaskbarName});
    line.Flag("AlwaysOnTop", s.AlwaysOnTop);
    line.Flag("StartHidden", s.StartHidden);
    line.Flag("NoCreateAtStartup", s.NoCreateAtStartup);
    line.Flag("FocusOnEnter", s.FocusOnEnter);
    line.Flag("LoadInBox", s.LoadInBox);
    if (s.TransparencyMode == 1) line.Bare("TransparencyMode", {"TRUE"});
    line.Flag("UpdateIntervall", s.UpdateIntervall);
    line.Flag("ShowTooltip", s.ShowTooltip);
    line.Flag("UseGrouping", s.UseGrouping);
    line.Flag("NoMinimizeOnClick", s.NoMinimizeOnClick);
    line.BareUnless("Lines", s.Lines, defaults.Lines);
    if (!s.MaxLines.empty()) line.Bare("MaxLines", {s.MaxLines});
    line.Bare("X", {s.X});
    line.Bare("Y", {s.Y});
    line.Bare("Height", {s.Height});
    line.Bare("Width", {s.Width});
    if (s.UseSolidColors == 1) {
        line.Flag("UseSolidColors", s.UseSolidColors);
        line.Bare("SolidColors", {s.SolidBgColor, s.SolidLightColor, s.SolidDarkColor});
        line.Bare("SolidBevelSize", {s.SolidBevelSize});
    } else {
        line.Bare("Image", {s.Image});
        line.BareUnless("ImageLeftEdge", s.ImageLeftEdge, defaults.ImageLeftEdge);
        line.BareUnless("ImageRightEdge", s.ImageRightEdge, defaults.ImageRightEdge);
        line.BareUnless("ImageTopEdge", s.ImageTopEdge, defaults.ImageTopEdge);
        line.BareUnless("ImageBottomEdge", s.ImageBottomEdge, defaults.ImageBottomEdge);
        line.BareUnless("HueColor", s.HueColor, defaults.HueColor);
        line.BareUnless("HueIntensity", s.HueIntensity, defaults.HueIntensity);
        line.BareUnless("SaturationIntensity", s.SaturationIntensity, defaults.SaturationIntensity);
    }
    if (s.AutoLines == 1) {
        line.Flag("AutoLines", s.AutoLines);
        line.Bare("MinButtonWidth", {s.MinButtonWidth});
        line.Bare("MinButtonHeight", {s.MinButtonHeight});
    }
    line.BareUnless("AlphaTransparency", s.AlphaTransparency, defaults.AlphaTransparency);
    line.BareUnless("ButtonDisplay", s.ButtonDisplay, defaults.ButtonDisplay);
    line.BareUnless("ButtonDirection", s.ButtonDirection, kOmittedButtonDirection);
    line.BareUnless("ButtonXSpacing", s.ButtonXSpacing, defaults.ButtonXSpacing);
    line.BareUnless("ButtonYSpacing", s.ButtonYSpacing, defaults.ButtonYSpacing);
    line.BareUnless("MaxButtonHeight", s.MaxButtonHeight, defaults.MaxButtonHeight);
    line.BareUnless("MaxButtonWidth", s.MaxButtonWidth, defaults.MaxButtonWidth);
    line.BareUnless("LeftBorder", s.LeftBorder, defaults.LeftBorder);
    line.BareUnless("RightBorder", s.RightBorder, defaults.RightBorder);
    line.BareUnless("TopBorder", s.TopBorder, defaults.TopBorder);
    line.BareUnless("BottomBorder", s.BottomBorder, defaults.BottomBorder);
    line.Flag("ShowIcon", s.ShowIcon);
    line.Flag("ShowText", s.ShowText);
}

void AppendTaskbarRemoveSection(SettingText& out, const TaskMainSettings& s) {
    AppendTaskbarSectionComment(out, "Taskbar Remove Settings");
    out.Raw(s.RemoveLines);  // copied as the user wrote it, with its own line ends
    out.EmptyLine();
}
