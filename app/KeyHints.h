#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pages/ControlBinder.h"

class CConfigToolDlg;
class CPage;

// A field changed for a trial build of a text; the pages' own fields are never touched, the
// trial works on copies of them.
struct FieldChange {
    std::variant<std::monostate, int*, std::string*> field;
    int number = 0;
    std::string text;
};

// A field's value: a check box's 0/1 or a text.
using FieldValue = std::variant<int, std::string>;

// One of the two texts a save appends (label or taskbar): its pages and how to build it from
// copies of their fields with some of them changed.
struct TextSide {
    QString showSaveCaption;  // the main window's box that decides whether it is written
    bool shown = true;
    std::vector<CPage*> pages;
    std::vector<std::string> moduleTypes;  // module types that shape this text (label side only)
    std::string moduleType;
    std::vector<std::string> prefixes;  // the label and desktop prefixes, or the taskbar prefix
    std::function<std::string(const std::vector<FieldChange>&, const std::string& moduleType)>
        build;
    std::function<std::optional<FieldValue>(const void* field, bool number)> defaultOf;
};

// Both sides as the main window's fields are now. The pages must have read their controls.
TextSide LabelSide(CConfigToolDlg& window);
TextSide TaskbarSide(CConfigToolDlg& window);

// What a control writes, found by trying values on copies of the fields and looking at the lines
// that change.
struct KeyHint {
    bool found = false;
    bool prefix = false;  // the control gives the prefix of every key of its text
    QString key;          // as written now, prefix included
    QString defaultValue;
    bool check = false;  // a check box
    bool written = false;
    QString why;  // when left out: why, in a few words
};

// The control id of page. With conditions set, a control that writes nothing now is also tried
// with each check box of its text flipped and under the other module types, to name its key and
// say what leaves it out.
KeyHint FindKeyHint(const TextSide& side, CPage* page, int id, bool conditions);
QString KeyHintText(const KeyHint& hint, const TextSide& side);

// Whether a typed value will not do what the user means: one sentence saying why, or empty.
// nameBox: the box holds a label or taskbar name.
QString ValueHint(const ControlBinder::BoundField& bound, const QString& text, bool nameBox);

// The key of a setting line: up to the first blank after any of the prefixes; empty for comments
// and empty lines.
std::string_view LineKey(std::string_view line, const std::vector<std::string>& prefixes);
