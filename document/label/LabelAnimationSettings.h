#pragma once

#include <string>

#include "document/SettingText.h"
#include "document/label/LabelMainSettings.h"

// Animation page: frame animation for the normal and the hover look.
struct LabelAnimationSettings {};

void AppendAnimationLines(SettingText& out, const LabelAnimationSettings& s, const LabelMainSettings& main);
