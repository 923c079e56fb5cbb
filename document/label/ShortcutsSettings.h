#pragma once

#include <string>
#include <string_view>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Shortcuts page: the parts of one shortcut line, the collected lines and the emulation switch.
struct ShortcutsSettings {
    std::string ShortcutLeftAction = "!none";
    std::string ShortcutMiddleAction = "!none";
    std::string ShortcutRightAction = "!none";
    std::string ShortcutCaption;
    std::string ShortcutHoverImage = ".none";
    std::string ShortcutNormalImage = ".none";
    std::string ShortcutPressedImage = ".none";
    int ShortcutXRelative = 0;
    int ShortcutYRelative = 0;
    std::string ShortcutX = "0";
    std::string ShortcutY = "0";
    std::string ShortcutFlags;
    std::string ShortcutGroup = "0";
    int HookShortcut = 0;
    int UseShortcut2 = 0;
    std::string AddedShortcuts;  // lines end with CR LF
    std::string ShortcutHoverSound = ".none";
    std::string ShortcutPressedSound = ".none";
    std::string ShortcutConfigFile;
};

// The line "Add Shortcut To Use" appends to the list (without its line end): a *shortcut line,
// or the label's own hook line when the shortcut is hooked into the label.
std::string ShortcutLine(const ShortcutsSettings& s, std::string_view label);
// "Add Shortcut To Use": the shortcut line and CR LF at the end of the list.
void AddShortcut(ShortcutsSettings& s, std::string_view label);

// The Shortcut Settings section: the switch, the configuration file with its notice, the list.
void AppendShortcutSection(SettingText& out, const ShortcutsSettings& s,
                           const LabelMainSettings& main);
