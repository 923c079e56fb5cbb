#pragma once

#include <string>

#include "document/label/DesktopSettings.h"
#include "document/label/LabelAnimationSettings.h"
#include "document/label/LabelEventsSettings.h"
#include "document/label/LabelHookSettings.h"
#include "document/label/LabelMainSettings.h"
#include "document/label/LabelRegionsSettings.h"
#include "document/label/LabelTextSettings.h"
#include "document/label/ShortcutsSettings.h"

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
