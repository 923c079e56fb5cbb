/*
 * Builds the taskbar settings and remove sections from the main page's fields, along with the
 * remove lines the page appends. TaskLines puts the taskbar prefix before every key and offers
 * three line forms. A flag is written only when checked, a value is always written, and a changed
 * value is written only when it differs from the module default. The settings section writes
 * either the solid-colour keys or the image keys, depending on UseSolidColors, and writes the Auto
 * Lines keys only when that box is checked. The remove section copies the user's lines as they
 * are.
 */
#include "pages/taskbar/TaskMainSettings.h"

namespace {
// The line forms of the section: every key is written after the taskbar prefix.
class TaskLines {
  public:
    // Only a reference to the prefix is kept, so the string passed in must outlive this object.
    TaskLines(SettingText& out, const std::string& task) : out_(out), task_(task) {}

    // "{Task}Key" when the box is checked.
    void Flag(const char* key, int checked) const {
        // Only the exact value 1 counts as checked.
        if (checked == 1) out_.Line(task_ + key);
    }
    // "{Task}Key {value}", always, even with an empty value.
    void Value(const char* key, const std::string& value) const {
        out_.Line(task_ + key + " " + value);
    }
    // "{Task}Key {value}" only when the value is not the module's default.
    void Changed(const char* key, const std::string& value, const char* byDefault) const {
        if (value != byDefault) Value(key, value);
    }

  private:
    SettingText& out_;
    const std::string& task_;
};
}  // namespace

std::string TaskbarRemoveLine(const TaskMainSettings& s) {
    // Without a taskbar name the line is addressed to the desktop module, not to the prefix.
    std::string line = s.TaskbarName.empty() ? "Plinth " : s.TaskbarName + " ";
    // For example, with no taskbar name, window name Foo and no class name, the line is Plinth
    // "Foo" .none followed by CRLF.
    line += s.RemoveWindowName.empty() ? ".none " : "\"" + s.RemoveWindowName + "\" ";
    line += s.RemoveClassName.empty() ? ".none" : "\"" + s.RemoveClassName + "\"";
    return line + "\r\n";
}

void AddTaskbarRemoveLine(TaskMainSettings& s) {
    // This keeps the new line from running onto a last line that has no line end. An empty list
    // gets no leading break.
    if (!s.RemoveLines.empty() && !s.RemoveLines.ends_with("\r\n")) s.RemoveLines += "\r\n";
    s.RemoveLines += TaskbarRemoveLine(s);
}

void AppendTaskbarSettingsSection(SettingText& out, const TaskMainSettings& s,
                                  const std::string& task) {
    const TaskLines line(out, task);
    out.Line(TaskbarSectionComment("Taskbar Settings"));
    // The *Dockline line is written only when the taskbar has a name.
    if (!s.TaskbarName.empty()) out.Line("*Dockline " + s.TaskbarName);
    line.Flag("AlwaysOnTop", s.AlwaysOnTop);
    line.Flag("StartHidden", s.StartHidden);
    line.Flag("NoCreateAtStartup", s.NoCreateAtStartup);
    line.Flag("FocusOnEnter", s.FocusOnEnter);
    line.Flag("LoadInBox", s.LoadInBox);
    // TransparencyMode is written as a value, TRUE, rather than as a bare flag.
    if (s.TransparencyMode == 1) line.Value("TransparencyMode", "TRUE");
    line.Flag("UpdateIntervall", s.UpdateIntervall);
    line.Flag("ShowTooltip", s.ShowTooltip);
    line.Flag("UseGrouping", s.UseGrouping);
    line.Flag("NoMinimizeOnClick", s.NoMinimizeOnClick);
    line.Changed("Lines", s.Lines, "1");
    // MaxLines has no default to compare with, so it is left out only when empty.
    if (!s.MaxLines.empty()) line.Value("MaxLines", s.MaxLines);
    // Place and size are always written, even when empty.
    line.Value("X", s.X);
    line.Value("Y", s.Y);
    line.Value("Height", s.Height);
    line.Value("Width", s.Width);
    // Only one of the two background forms is written: the three solid colours joined by spaces on
    // a single SolidColors line, or the image and its tuning keys.
    if (s.UseSolidColors == 1) {
        line.Flag("UseSolidColors", s.UseSolidColors);
        line.Value("SolidColors",
                   s.SolidBgColor + " " + s.SolidLightColor + " " + s.SolidDarkColor);
        line.Value("SolidBevelSize", s.SolidBevelSize);
    } else {
        line.Value("Image", s.Image);
        line.Changed("ImageLeftEdge", s.ImageLeftEdge, "0");
        line.Changed("ImageRightEdge", s.ImageRightEdge, "0");
        line.Changed("ImageTopEdge", s.ImageTopEdge, "0");
        line.Changed("ImageBottomEdge", s.ImageBottomEdge, "0");
        line.Changed("HueColor", s.HueColor, "FFFFFF");
        line.Changed("HueIntensity", s.HueIntensity, "0");
        line.Changed("SaturationIntensity", s.SaturationIntensity, "255");
    }
    // The min button sizes only matter with Auto Lines, so they are written together with its
    // flag.
    if (s.AutoLines == 1) {
        line.Flag("AutoLines", s.AutoLines);
        line.Value("MinButtonWidth", s.MinButtonWidth);
        line.Value("MinButtonHeight", s.MinButtonHeight);
    }
    line.Changed("AlphaTransparency", s.AlphaTransparency, "255");
    line.Changed("ButtonDisplay", s.ButtonDisplay, "all");
    // The module's own default is ".left", so the page's default ".right" is written.
    line.Changed("ButtonDirection", s.ButtonDirection, ".left");
    line.Changed("ButtonXSpacing", s.ButtonXSpacing, "0");
    line.Changed("ButtonYSpacing", s.ButtonYSpacing, "0");
    line.Changed("MaxButtonHeight", s.MaxButtonHeight, "32");
    line.Changed("MaxButtonWidth", s.MaxButtonWidth, "$resolutionx$");
    line.Changed("LeftBorder", s.LeftBorder, "0");
    line.Changed("RightBorder", s.RightBorder, "0");
    line.Changed("TopBorder", s.TopBorder, "0");
    line.Changed("BottomBorder", s.BottomBorder, "0");
    line.Flag("ShowIcon", s.ShowIcon);
    line.Flag("ShowText", s.ShowText);
}

// The remove section ends with an empty line after the copied text.
void AppendTaskbarRemoveSection(SettingText& out, const TaskMainSettings& s) {
    out.Line(TaskbarSectionComment("Taskbar Remove Settings"));
    out.Raw(s.RemoveLines);  // copied as the user wrote it, with its own line ends
    out.EmptyLine();
}
