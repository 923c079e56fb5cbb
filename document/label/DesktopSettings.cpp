#include "document/label/DesktopSettings.h"

void AppendDesktopSection(SettingText&, const DesktopSettings&, const std::string&) {}
