#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "document/KeyFinder.h"
#include "pages/ControlBinder.h"

class CPage;

// What the live preview and the control hints need of the main window.
class HintSource {
  public:
    virtual ~HintSource() = default;
    // Reads the window's and every page's controls into the form and builds what a save would
    // append now (the Show/Save boxes decide); puts nothing back and keeps the quit check's
    // snapshot.
    virtual std::string TextToAppend() = 0;
    // The form as last read.
    virtual const FormSettings& Form() const = 0;
    // Whether the side's Show/Save box was set when last read.
    virtual bool Shown(TextSide side) const = 0;
    // The pages that edit the side's parts of the form, in tab order.
    virtual std::vector<CPage*> SidePages(TextSide side) const = 0;
};

// The text a page's controls feed; nullopt for a page that feeds none.
std::optional<TextSide> SideOf(const HintSource& source, CPage* page);

// What control id of page writes, with what leaves its line out.
struct KeyHint {
    KeyFound found;
    TextSide side = TextSide::Label;
    bool check = false;  // a check box
    QString why;         // when left out: why, in a few words
};

// With conditions set, a control that writes nothing now is also tried with each check box of its
// text flipped and under the other module types, to name its key and say what leaves it out.
KeyHint FindKeyHint(const HintSource& source, CPage* page, int id, bool conditions);
// "Writes Key (default X).\nWritten now." and the like; empty when no key was found.
QString KeyHintText(const KeyHint& hint);

// The label name and the taskbar name: every key of their text starts with them.
bool IsNameBox(const FormSettings& form, const ControlBinder::BoundField& bound);

// Whether a typed value will not do what the user means: one sentence saying why, or empty.
// nameBox: the box holds a label or taskbar name.
QString ValueHint(const ControlBinder::BoundField& bound, const QString& text, bool nameBox);
