#include "document/label/LabelAnimationSettings.h"

void AppendAnimationLines(SettingText&, const LabelAnimationSettings&, const LabelMainSettings&) {}
