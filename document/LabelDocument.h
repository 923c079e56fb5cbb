#pragma once

#include <string>

#include "pages/label/DesktopSettings.h"
#include "pages/label/LabelAnimationSettings.h"
#include "pages/label/LabelEventsSettings.h"
#include "pages/label/LabelHookSettings.h"
#include "pages/label/LabelMainSettings.h"
#include "pages/label/LabelRegionsSettings.h"
#include "pages/label/LabelTextSettings.h"
#include "pages/label/ShortcutsSettings.h"

// The settings of the label pages, as the pages last read them from their controls.
struct LabelPagesSettings {
    const LabelMainSettings& main;
    const LabelTextSettings& text;
    const LabelEventsSettings& events;
    const LabelRegionsSettings& regions;
    const LabelHookSettings& hook;
    const LabelAnimationSettings& animation;
    const DesktopSettings& desktop;
    const ShortcutsSettings& shortcuts;
};

// "TesselDesktop" for Tessel, "Plinth" for the two Plinth types, empty otherwise.
std::string DesktopPrefix(const std::string& moduleType);

// The label text for the module type: header block, the sections the type and the pages allow,
// and four closing empty lines.
std::string AssembleLabelText(const LabelPagesSettings& pages, const std::string& moduleType);
