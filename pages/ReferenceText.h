#pragma once

#include <string>

// A fixed help text of a reference page, as resources/reference/<name> holds it, every line
// ended by CR LF. Empty when the text is missing.
std::string ReferenceText(const char* name);
