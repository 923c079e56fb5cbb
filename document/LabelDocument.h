#pragma once

#include <string>

#include "document/FormSettings.h"

// The block at the head of the label text, in front of the Label Main Settings section: the
// label's hooks and its *Label line.
void AppendHeaderBlock(SettingText& out, const LabelHookSettings& s, const LabelMainSettings& main);

// The Desktop section's key prefix under the module type (kModuleTypes); empty: no section.
std::string DesktopPrefix(std::string_view moduleType);
// Whether "Set Desktop" is the user's switch under the module type; the desktop module's two
// types always write the Desktop section.
bool DesktopIsOptional(std::string_view moduleType);

// The label text for the form's module type: header block, the sections the type and the pages
// allow, and four closing empty lines.
std::string AssembleLabelText(const FormSettings& form);
// The same in buffer's room (its text replaced), for a caller that builds texts by the thousand.
std::string AssembleLabelText(const FormSettings& form, std::string buffer);
