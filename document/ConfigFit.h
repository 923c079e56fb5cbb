#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/ConfigFindings.h"
#include "document/ConfigLines.h"
#include "document/FormSettings.h"

// Fitting a form to a label's or taskbar's lines: the fields, the check boxes and the module type
// under which the tool's writers write those lines again.
namespace config_read {

// A line of the label or taskbar, as the fitting compares it.
struct SideLine {
    std::uint64_t number = 0;
    std::string text;     // as in the file, without its line end
    std::string spelled;  // the key as the file writes it
    std::string key;      // canonical
    std::string value;    // what follows the key, without a comment
    std::string raw;      // the same with its blanks, as the tool would write it
    std::string norm;     // key and value as compared
    std::string section;
    bool known = false;
    bool multi = false;  // a list's line: compared whole, and may come more than once
    bool cut = false;
    // One of the tool's comments in the block: no setting, but a section the text has or lacks
    // (regions in use with no region yet).
    bool comment = false;
};

SideLine MakeSideLine(const Classifier& classifier, std::uint64_t number, std::string_view text,
                      const LineClass& c, std::string_view section, bool cut);

// The form, from start, whose side text writes lines as they are, as far as any form does; each
// line it does not write again goes to notes, with why (what: "label" or "taskbar").
FormSettings FitLines(TextSide side, const FormSettings& start, std::vector<SideLine> lines,
                      std::vector<ImportNote>& notes, std::string_view what);

}  // namespace config_read
