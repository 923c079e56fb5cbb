#pragma once

#include <string>

#include "document/ConfigFindings.h"
#include "document/ConfigLines.h"

// The first step of every read: the labels and taskbars a file names, in one pass over its lines.
namespace config_read {

// The name that a line of the tool's own default taskbar carries.
const std::string& UnnamedTaskbar();

struct Scanned {
    ConfigOverview overview;
    NameSet labels;    // in the overview's order
    NameSet taskbars;  // likewise, then the unnamed taskbar's prefix
};

Scanned Scan(const LineSource& source);

}  // namespace config_read
