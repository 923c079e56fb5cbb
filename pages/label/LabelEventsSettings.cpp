/*
 * Appends the label events section; its body writes nothing to out.
 */
#include "pages/label/LabelEventsSettings.h"

void AppendLabelEventsSection(SettingText&, const LabelEventsSettings&, const LabelMainSettings&) {}
