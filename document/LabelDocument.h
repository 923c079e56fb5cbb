#pragma once

#include <string>

#include "document/FormSettings.h"

// "TesselDesktop" for Tessel, "Plinth" for the two Plinth types, empty otherwise.
std::string DesktopPrefix(const std::string& moduleType);

// The label text for the form's module type: header block, the sections the type and the pages
// allow, and four closing empty lines.
std::string AssembleLabelText(const FormSettings& form);
