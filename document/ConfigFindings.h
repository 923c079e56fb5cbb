#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/ConfigFile.h"  // ByteRange

// What reading a configuration file finds, apart from the reading (ConfigImport.h): the parts of
// the reader (ConfigScan, ConfigFit, ...) give and take these without depending on each other's
// entry points.

// A label or taskbar named in the file, at the first line that names it.
struct FoundName {
    std::string name;
    std::uint64_t line = 0;
};

struct ConfigOverview {
    bool read = false;
    // When not read: the step that failed and the reason, e.g. "The file is not text: it holds
    // NUL bytes", "The file cannot be opened: Permission denied".
    std::string problem;
    std::vector<FoundName> labels;    // "*Label NAME" lines and names that prefix the tool's keys
    std::vector<FoundName> taskbars;  // "*Dockline NAME" lines
};

// A line of the label that no field takes, or that a field took from another line.
struct ImportNote {
    std::uint64_t line = 0;
    std::string text;  // the line, without its line end
    std::string why;   // e.g. "unknown key", "ClockX is given again; line 12 is used"
};

struct ImportResult {
    bool read = false;
    std::string problem;  // when not read, e.g. "There is no label Clock in the file"
    std::vector<ImportNote> notUnderstood;  // in line order
};

// A line with its number, without its line end.
struct NumberedLine {
    std::uint64_t number = 0;
    std::string text;
};

// What FindOwnedLines finds (ConfigImport.h says which lines those are).
struct OwnedLines {
    bool read = false;
    std::string problem;
    std::vector<ByteRange> ranges;
    std::vector<NumberedLine> lines;  // the same lines, to show what an update removes
};
