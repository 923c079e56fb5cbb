#include "document/label/ShortcutsSettings.h"

void AppendShortcutSection(SettingText&, const ShortcutsSettings&, const LabelMainSettings&) {}
