#include "document/label/LabelEventsSettings.h"

void AppendLabelEventsSection(SettingText&, const LabelEventsSettings&, const LabelMainSettings&) {}
