#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/ConfigFile.h"
#include "document/ConfigFindings.h"
#include "document/FormSettings.h"

// An update of a label (and taskbar) inside a configuration file, planned before anything is
// written, so that what will change can be shown first.
struct UpdatePlan {
    bool read = false;
    std::string problem;  // when not read: why, e.g. "The file is not text: it holds NUL bytes"
    FileStamp stamp;      // the file as it was read; the update is refused once it changed
    std::vector<ByteRange> remove;
    std::string block;  // what goes where the first removed line stood, or at the end
    // What changes, by line number: the lines removed, and the lines the block puts in their
    // place (numbered as they will stand in the new file). Nothing removed: the block is appended,
    // as a save appends it.
    std::vector<NumberedLine> removed;
    std::vector<NumberedLine> added;
};

// Plans replacing the lines that belong to label (when not empty) and taskbar (when not empty)
// by block, which holds their new text as a save would write it.
UpdatePlan PlanUpdate(const std::string& path, std::string_view label, std::string_view taskbar,
                      std::string_view block);

// Whether the file already holds what the update would write: the lines the plan replaces,
// read back into a form, give the texts that form gives (the label's, and the taskbar's when the
// form writes it and the file has it). Then there is nothing to update, and nothing is written.
bool HoldsAlready(const UpdatePlan& plan, const FormSettings& form);

// Carries the plan out, with the guarantees of a save; refused when the file changed since it was
// planned.
ConfigFileSave CarryOutUpdate(const std::string& path, const UpdatePlan& plan);
