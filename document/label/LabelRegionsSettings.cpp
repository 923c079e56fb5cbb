#include "document/label/LabelRegionsSettings.h"

void AppendRegionSection(SettingText&, const LabelRegionsSettings&, const LabelMainSettings&) {}
