#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Shortcuts page: shortcut emulation lines.
struct ShortcutsSettings {
    int UseShortcut2 = 0;
};

void AppendShortcutSection(SettingText& out, const ShortcutsSettings& s, const LabelMainSettings& main);
