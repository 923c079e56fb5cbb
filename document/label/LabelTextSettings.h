#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Text page: the label's text, font, scrolling, tooltip and shadow.
struct LabelTextSettings {};

void AppendLabelTextSection(SettingText& out, const LabelTextSettings& s, const LabelMainSettings& main);
