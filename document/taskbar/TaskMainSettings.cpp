#include "document/taskbar/TaskMainSettings.h"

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
    const KeyLines line(out, task);
    out.Line(TaskbarSectionComment("Taskbar Settings"));
    if (!s.TaskbarName.empty()) out.Line("*Dockline " + s.TaskbarName);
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
    line.BareUnless("Lines", s.Lines, "1");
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
        line.BareUnless("ImageLeftEdge", s.ImageLeftEdge, "0");
        line.BareUnless("ImageRightEdge", s.ImageRightEdge, "0");
        line.BareUnless("ImageTopEdge", s.ImageTopEdge, "0");
        line.BareUnless("ImageBottomEdge", s.ImageBottomEdge, "0");
        line.BareUnless("HueColor", s.HueColor, "FFFFFF");
        line.BareUnless("HueIntensity", s.HueIntensity, "0");
        line.BareUnless("SaturationIntensity", s.SaturationIntensity, "255");
    }
    if (s.AutoLines == 1) {
        line.Flag("AutoLines", s.AutoLines);
        line.Bare("MinButtonWidth", {s.MinButtonWidth});
        line.Bare("MinButtonHeight", {s.MinButtonHeight});
    }
    line.BareUnless("AlphaTransparency", s.AlphaTransparency, "255");
    line.BareUnless("ButtonDisplay", s.ButtonDisplay, "all");
    // The module's own default is ".left", so the page's default ".right" is written.
    line.BareUnless("ButtonDirection", s.ButtonDirection, ".left");
    line.BareUnless("ButtonXSpacing", s.ButtonXSpacing, "0");
    line.BareUnless("ButtonYSpacing", s.ButtonYSpacing, "0");
    line.BareUnless("MaxButtonHeight", s.MaxButtonHeight, "32");
    line.BareUnless("MaxButtonWidth", s.MaxButtonWidth, "$resolutionx$");
    line.BareUnless("LeftBorder", s.LeftBorder, "0");
    line.BareUnless("RightBorder", s.RightBorder, "0");
    line.BareUnless("TopBorder", s.TopBorder, "0");
    line.BareUnless("BottomBorder", s.BottomBorder, "0");
    line.Flag("ShowIcon", s.ShowIcon);
    line.Flag("ShowText", s.ShowText);
}

void AppendTaskbarRemoveSection(SettingText& out, const TaskMainSettings& s) {
    out.Line(TaskbarSectionComment("Taskbar Remove Settings"));
    out.Raw(s.RemoveLines);  // copied as the user wrote it, with its own line ends
    out.EmptyLine();
}
