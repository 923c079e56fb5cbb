#include "pages/label/LabelMainSettings.h"

#include "pages/label/LabelHookSettings.h"

void AppendLabelMainSection(SettingText&, const LabelMainSettings&, const LabelHookSettings&) {}
