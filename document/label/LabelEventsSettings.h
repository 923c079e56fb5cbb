#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Events page: what the label does on mouse, drop and timer events.
struct LabelEventsSettings {};

void AppendLabelEventsSection(SettingText& out, const LabelEventsSettings& s, const LabelMainSettings& main);
