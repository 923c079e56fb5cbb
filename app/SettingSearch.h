#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <vector>

#include "document/FormSettings.h"

class CPage;
class HintSource;

// Finding a setting by what the user remembers of it: words of its caption, of the key it writes
// or of its value. The index is made from the pages' declarations, so no page makes its widgets
// for it.

// One searchable control: a control of a page that is bound to a field of the form.
struct SettingEntry {
    TextSide side = TextSide::Label;
    int tab = 0;             // its page's tab in the side's tab set
    QString page;            // the tab's caption
    CPage* owner = nullptr;  // the page
    int id = 0;              // the control's resource number on its page
    QString caption;         // what a screen reader calls the control
    QString qualifier;  // its group's title or its set's name, where the caption repeats on a page
    QString key;        // the key it writes, prefix included; empty when none is known (yet)
    QString keyNote;    // shown instead of a key: "prefix of every key", "each line as it stands"
    QString value;      // "set" or "clear" for a check box, else its text (a list: every line)
    // The key finder has given its last word: a key, a note, or that it knows none.
    bool keyKnown = false;

    // "Image (Active)"
    QString Title() const;
    // The value on one line: a list's first line and how many lines it has.
    QString ShownValue() const;
};

// A page whose controls are searched, and where it stands.
struct SearchPage {
    TextSide side;
    int tab;
    QString caption;
    CPage* page;
};

// The controls of the pages that are bound to fields, in page order, then in declaration order,
// with their fields' values as the form holds them now; no keys yet. Reads the declarations:
// makes no widgets.
std::vector<SettingEntry> DeclaredSettings(const std::vector<SearchPage>& pages);

// The entries and the words to match them by, all folded to one letter case.
class SettingIndex {
  public:
    SettingIndex() = default;
    explicit SettingIndex(std::vector<SettingEntry> entries);

    std::size_t size() const { return entries_.size(); }
    const SettingEntry& operator[](std::size_t i) const { return entries_[i]; }

    // Asks the key finder what entry i writes with the form as source holds it. Without
    // conditions only a line the control writes now is found (a few builds of the text); with
    // them a control that writes nothing now is also tried under the other module types and with
    // check boxes flipped, as its tooltip is, which may take a hundred builds.
    void FindKey(std::size_t i, const HintSource& source, bool conditions);
    // Gives entry i the key (and note) that another index found for the same control.
    void TakeKey(std::size_t i, const SettingEntry& from);

    // How well an entry matches one folded word, best first.
    enum class Match { CaptionStart, CaptionWordStart, CaptionPart, Key, Value, None };
    Match MatchOf(std::size_t i, QStringView foldedWord) const;

    // The entries that match every word of query, letter case ignored, best first: a caption
    // that is the whole query, then by the sum of their words' matches, then in index order
    // (page, then control).
    std::vector<std::size_t> Find(QStringView query) const;

  private:
    struct Folded {
        QString caption, qualifier, key, value;
    };
    static Folded Fold(const SettingEntry& entry);

    std::vector<SettingEntry> entries_;
    std::vector<Folded> folded_;
};
