#pragma once

#include <string>

#include "document/SettingText.h"

// Desktop page: desktop-icon settings, written under the desktop prefix.
struct DesktopSettings {
    int SetDesktop = 0;
    int SetDesktopOptional = 1;
};

void AppendDesktopSection(SettingText& out, const DesktopSettings& s, const std::string& desktopPrefix);
