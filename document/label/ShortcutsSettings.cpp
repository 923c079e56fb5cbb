/*
 * ShortcutLine composes one line without its line end. AddShortcut adds CR LF and stores the line,
 * and AppendShortcutSection writes the stored lines after the switch and the optional
 * configuration file notice.
 */
#include "document/label/ShortcutsSettings.h"

namespace {
std::string Quoted(std::string_view value) {
    return "\"" + std::string(value) + "\" ";
}
}  // namespace

std::string ShortcutLine(const ShortcutsSettings& s, std::string_view label) {
    // A relative coordinate gets an r after it, so X "10" with the box ticked is written as "10r".
    const char* xr = s.ShortcutXRelative == 1 ? "r" : "";
    const char* yr = s.ShortcutYRelative == 1 ? "r" : "";
    // A hooked shortcut starts with the label's hook key and a lower-case bang command; otherwise
    // the line starts with "*shortcut ".
    std::string line = s.HookShortcut == 1
                           ? "*" + std::string(label) + "ModuleHook !labellsboxhook "
                           : std::string("*shortcut ");
    line += Quoted(s.ShortcutCaption);
    line += Quoted(s.ShortcutX + xr);
    line += Quoted(s.ShortcutY + yr);
    line += Quoted(s.ShortcutNormalImage);
    line += Quoted(s.ShortcutHoverImage);
    line += Quoted(s.ShortcutPressedImage);
    // Group and flags are joined with no blank between them, so the defaults give "#0 ".
    line += "#" + s.ShortcutGroup + s.ShortcutFlags + " ";
    line += Quoted(s.ShortcutHoverSound);
    line += Quoted(s.ShortcutPressedSound);
    // The three actions follow in brackets, in the order left, right, middle, and close the line
    // with no trailing blank.
    line += "[" + s.ShortcutLeftAction + "][" + s.ShortcutRightAction + "][" +
            s.ShortcutMiddleAction + "]";
    return line;
}

void AddShortcut(ShortcutsSettings& s, std::string_view label) {
    AddListLine(s.AddedShortcuts, ShortcutLine(s, label) + "\r\n");
}

void AppendShortcutSection(SettingText& out, const ShortcutsSettings& s, const LabelMainSettings&) {
    const std::string rule = "; -------------------------------------------";
    AppendLabelSectionComment(out, "Shortcut Settings");
    out.Line("TesselUseShortcut2");
    // The notice lines come only with a configuration file name.
    if (!s.ShortcutConfigFile.empty()) {
        out.Line("ShortcutConfigFile \" " + s.ShortcutConfigFile + "\"");
        out.Line("; ---------------- IMPORTNAT ----------------");
        out.Line(rule);
        out.Line("; ----- Please copy the shortcuts into " + s.ShortcutConfigFile +
                 " that it works as you want it to work -----");
        out.Line(rule);
        out.Line(rule);
    }
    out.Raw(s.AddedShortcuts);
    out.EmptyLine();
}
