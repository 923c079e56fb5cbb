#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/FormFields.h"

// Which setting line a field writes, found by building a text from copies of a form with the field
// changed and looking at the lines that change; when none changes, which module type or check
// boxes leave the line out. A check box is looked at from clear to set: a line that appears is the
// one it writes; one that vanishes is one it leaves out when it is clear by default, and its own
// line for the clear state otherwise ("FontSmoothing FALSE").

// A value no writer writes by itself, tried on text fields to find the lines they feed. It is
// never part of an answer.
inline constexpr std::string_view kKeyProbe = "Qz7Probe";

// The side's text as the form gives it; the label text for form.ModuleType.
std::string SideText(const FormSettings& form, TextSide side);
// The same in buffer's room (its text replaced).
std::string SideText(const FormSettings& form, TextSide side, std::string buffer);
// What stands before the side's keys: the label name and the desktop prefix, or the taskbar prefix.
std::vector<std::string> SidePrefixes(const FormSettings& form, TextSide side);

// The title of a section's comment line: ";Title" or "; ----Title----"; empty for any other line.
// Rules and the notes inside a section (the shortcut file's warning) have nothing or a blank next
// to their dashes, and are no titles.
std::string_view SectionTitle(std::string_view line);

// The key of a setting line: up to the first blank after any of the prefixes; empty for comments
// and empty lines.
std::string_view LineKey(std::string_view line, const std::vector<std::string>& prefixes);

struct KeyQuery {
    FieldId field;
    std::vector<std::string> items;  // a combo box's list items, tried after the probe text
    bool shown = true;               // the side's Show/Save box is set
    bool conditions = false;         // also look for what leaves the line out
    std::vector<FieldId> sideBoxes;  // the check boxes of the side's pages, in declaration order
    std::vector<FieldId> ownBoxes;   // the check boxes of the field's own page, likewise
};

struct KeyFound {
    bool found = false;
    bool prefix = false;  // the field gives the prefix of every key of its text
    // A list: each of its lines is written as it stands, so there is no key; section names where.
    bool lines = false;
    // A check box, clear by default, that leaves the key's line out while set.
    bool leavesOut = false;
    std::string key;      // as written now, prefix included
    std::string section;  // lines: the title of the section they go into, when it has one
    FieldValue byDefault;
    bool written = false;  // the key's line, or the list's lines, are in the text now
    // Why a found key is not written now.
    enum class Why {
        None,
        ShowSaveClear,  // the side's Show/Save box is clear
        BoxClear,       // the field is a check box and clear
        BoxSet,         // the field is a check box that leaves the line out, and set
        NoLines,        // the field is a list and empty
        HoldsDefault,
        ThisValue,   // the field's value leaves the line out
        ModuleType,  // another module type writes it; form.ModuleType does not
        Boxes,       // these check boxes as they are now
    } why = Why::None;
    std::vector<std::pair<FieldId, int>> boxes;  // Why::Boxes: each box and its value now
};

// How many times more each line stands in b than in a, the lines of two texts (fewer: negative;
// as many: 0 or absent).
std::map<std::string_view, int> LineChanges(const std::vector<std::string_view>& a,
                                            const std::vector<std::string_view>& b);

// Looks only at query.field's text side; the form is not changed.
KeyFound FindKey(const FormSettings& form, TextSide side, const KeyQuery& query);
