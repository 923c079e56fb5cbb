#include "document/label/LabelTextSettings.h"

void AppendLabelTextSection(SettingText&, const LabelTextSettings&, const LabelMainSettings&) {}
