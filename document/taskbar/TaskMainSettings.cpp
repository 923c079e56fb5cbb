/*
 * Writes the Task Main Settings page into setting text. The taskbar section is built key by key
 * from the fields, and check boxes such as UseSolidColors and AutoLines decide which groups of
 * keys appear. The remove section is the user's own list, copied out unchanged. TaskbarRemoveLine
 * composes one remove-list line from the name fields, and AddTaskbarRemoveLine appends that line
 * to RemoveLines, the list the remove section later writes.
 */
#include "document/taskbar/TaskMainSettings.h"

#include <string_view>

#include "document/KeyLines.h"

// Example: with TaskbarName empty, RemoveWindowName "Run" and RemoveClassName empty, the result is
// Plinth "Run" .none followed by CR LF.
std::string TaskbarRemoveLine(const TaskMainSettings& s) {
    // Without a taskbar name the line is addressed to the desktop module, not to the prefix.
    std::string line = s.TaskbarName.empty() ? "Plinth " : s.TaskbarName + " ";
    // Each name is either wrapped in double quotes exactly as typed or replaced by .none, so a
    // line always has both positions.
    line += s.RemoveWindowName.empty() ? ".none " : "\"" + s.RemoveWindowName + "\" ";
    line += s.RemoveClassName.empty() ? ".none" : "\"" + s.RemoveClassName + "\"";
    // CR LF matches the line ends RemoveLines keeps, so the remove section can copy the list as it
    // is.
    return line + "\r\n";
}

void AddTaskbarRemoveLine(TaskMainSettings& s) {
    // The line is built from the current name fields; those fields themselves are never written as
    // keys.
    AddListLine(s.RemoveLines, TaskbarRemoveLine(s));
}

void AppendTaskbarSettingsSection(SettingText& out, const TaskMainSettings& s,
                                  const std::string& task) {
    // Default-constructed once per program run, holding the starting values from the struct's
    // member initialisers.
    static const TaskMainSettings defaults;
    const KeyLines line(out, task);
    AppendTaskbarSectionComment(out, "Taskbar Settings");
    // The *Dockline line appears only when the taskbar has a name.
    if (!s.TaskbarName.empty()) out.Line({"*Dockline ", s.TaskbarName});
    line.Flag(CORVID_KEY(AlwaysOnTop));
    line.Flag(CORVID_KEY(StartHidden));
    line.Flag(CORVID_KEY(NoCreateAtStartup));
    line.Flag(CORVID_KEY(FocusOnEnter));
    line.Flag(CORVID_KEY(LoadInBox));
    // Only the value 1 writes the key, as TRUE; any other value writes nothing.
    if (s.TransparencyMode == 1) line.Bare(CORVID_KEY_NAME(TransparencyMode), "TRUE");
    line.Flag(CORVID_KEY(UpdateIntervall));
    line.Flag(CORVID_KEY(ShowTooltip));
    line.Flag(CORVID_KEY(UseGrouping));
    line.Flag(CORVID_KEY(NoMinimizeOnClick));
    line.BareUnless(CORVID_KEY_UNLESS(Lines));
    // MaxLines has no starting value, so it is written only once something is typed.
    if (!s.MaxLines.empty()) line.Bare(CORVID_KEY(MaxLines));
    line.Bare(CORVID_KEY(X));
    line.Bare(CORVID_KEY(Y));
    line.Bare(CORVID_KEY(Height));
    line.Bare(CORVID_KEY(Width));
    // The two branches exclude each other: with solid colours no Image key is written, and with an
    // image no solid colour key is.
    if (s.UseSolidColors == 1) {
        line.Flag(CORVID_KEY(UseSolidColors));
        // One key for the three colours.
        line.Bare("SolidColors", {s.SolidBgColor, s.SolidLightColor, s.SolidDarkColor});
        line.Bare(CORVID_KEY(SolidBevelSize));
    } else {
        line.Bare(CORVID_KEY(Image));
        line.BareUnless(CORVID_KEY_UNLESS(ImageLeftEdge));
        line.BareUnless(CORVID_KEY_UNLESS(ImageRightEdge));
        line.BareUnless(CORVID_KEY_UNLESS(ImageTopEdge));
        line.BareUnless(CORVID_KEY_UNLESS(ImageBottomEdge));
        line.BareUnless(CORVID_KEY_UNLESS(HueColor));
        line.BareUnless(CORVID_KEY_UNLESS(HueIntensity));
        line.BareUnless(CORVID_KEY_UNLESS(SaturationIntensity));
    }
    // The minimum button sizes are written only together with AutoLines.
    if (s.AutoLines == 1) {
        line.Flag(CORVID_KEY(AutoLines));
        line.Bare(CORVID_KEY(MinButtonWidth));
        line.Bare(CORVID_KEY(MinButtonHeight));
    }
    line.BareUnless(CORVID_KEY_UNLESS(AlphaTransparency));
    line.BareUnless(CORVID_KEY_UNLESS(ButtonDisplay));
    // The line is left out when the direction is ".left", so the page's starting value ".right" is
    // written out.
    line.BareUnless(CORVID_KEY(ButtonDirection), kOmittedButtonDirection);
    line.BareUnless(CORVID_KEY_UNLESS(ButtonXSpacing));
    line.BareUnless(CORVID_KEY_UNLESS(ButtonYSpacing));
    line.BareUnless(CORVID_KEY_UNLESS(MaxButtonHeight));
    line.BareUnless(CORVID_KEY_UNLESS(MaxButtonWidth));
    line.BareUnless(CORVID_KEY_UNLESS(LeftBorder));
    line.BareUnless(CORVID_KEY_UNLESS(RightBorder));
    line.BareUnless(CORVID_KEY_UNLESS(TopBorder));
    line.BareUnless(CORVID_KEY_UNLESS(BottomBorder));
    line.Flag(CORVID_KEY(ShowIcon));
    line.Flag(CORVID_KEY(ShowText));
}

void AppendTaskbarRemoveSection(SettingText& out, const TaskMainSettings& s) {
    AppendTaskbarSectionComment(out, "Taskbar Remove Settings");
    out.Raw(s.RemoveLines);  // copied as the user wrote it, with its own line ends
    // A blank line follows the copied list.
    out.EmptyLine();
}
