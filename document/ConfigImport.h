#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/ConfigFindings.h"
#include "document/FormSettings.h"

// Reading what a configuration file already holds: the labels and taskbars in it, one label's
// lines back into a form (the inverse of the section writers, found through the writers
// themselves), and which lines belong to a label, for an update in place.
//
// Lines end with LF or CR LF; a lone CR is an ordinary byte, as everywhere in the tool. Line
// numbers count from 1. Files are read in pieces: memory does not grow with a file's size.

ConfigOverview ScanConfigText(std::string_view text);
ConfigOverview ScanConfigFile(const std::string& path);

// Fills form from the lines of label (and from the taskbar block, when the file has one): the
// module type the lines imply (form's own when they do not tell), every field that the lines
// give, the defaults for the rest; Show/Save Label set, Show/Save Taskbar set when the file has a
// taskbar. form changes only when read.
ImportResult ImportLabel(std::string_view text, std::string_view label, FormSettings& form);
ImportResult ImportLabelFromFile(const std::string& path, std::string_view label,
                                 FormSettings& form);

// The lines an update of label replaces: the lines that belong to the label (its "*Label" line,
// keys the tool writes with its name before them, its list lines), the tool's own comments, empty
// lines and list lines inside a block the tool wrote for it; with taskbar not empty, the same for
// that taskbar. Lines of the label that the tool does not write (foreign keys) stay. Sorted, each
// a whole line with its line end; none when the file holds none.
OwnedLines FindOwnedLines(std::string_view text, std::string_view label, std::string_view taskbar);
OwnedLines FindOwnedLinesInFile(const std::string& path, std::string_view label,
                                std::string_view taskbar);

// The two ways FindOwnedLines finds a label's lines (with no taskbar), apart, for tests: the walk
// that learns every name of the text first, and the one pass that keeps the label's name alone,
// which answers only when the names elsewhere change nothing (none otherwise).
namespace config_read {
OwnedLines FindOwnedLinesByNames(std::string_view text, std::string_view label,
                                 std::string_view taskbar);
std::optional<OwnedLines> FindOwnedLinesInOnePass(std::string_view text, std::string_view label);
}  // namespace config_read
