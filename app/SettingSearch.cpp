/*
 * Builds and searches an index of the pages' bound controls. DeclaredSettings reads each page's
 * declarations into entries holding the side, tab, caption and current value, plus a qualifier
 * where a caption repeats on a page. SettingIndex keeps folded_, a case-folded copy of each
 * entry's searchable text, parallel to entries_ by index. Keys are filled in later, by FindKey
 * through FindKeyHint or by TakeKey from another index; both refresh the folded key, so search
 * sees it. Find keeps only the entries that match every query word and ranks them.
 */
#include "app/SettingSearch.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "app/KeyHints.h"
#include "pages/CPage.h"

namespace {
// A binding to an int reads "set" for nonzero and "clear" for zero; a binding to a string gives
// its text; any other binding gives an empty value.
QString Value(const ControlBinder::BoundField& bound) {
    if (auto* number = std::get_if<int*>(&bound.field))
        return **number ? QCoreApplication::translate("SettingSearch", "set")
                        : QCoreApplication::translate("SettingSearch", "clear");
    if (auto* text = std::get_if<std::string*>(&bound.field)) return QString::fromStdString(**text);
    return {};
}

// Where a caption repeats on a page, what tells the controls apart: their groups' titles where
// those differ, their sets' names where those differ.
void Qualify(std::vector<SettingEntry>& entries, const std::vector<ControlBinder::BoundField>& page,
             std::size_t first) {
    // page[i] is entries[first + i], because DeclaredSettings appends one entry per declaration in
    // order. For example, two "Image" controls in groups "Active" and "Inactive" with the same set
    // get the qualifiers "Active" and "Inactive".
    std::map<QString, std::vector<std::size_t>> byCaption;
    for (std::size_t i = 0; i < page.size(); ++i) byCaption[page[i].name].push_back(i);
    for (const auto& [caption, same] : byCaption) {
        if (same.size() < 2) continue;
        std::set<QString> groups, sets;
        for (std::size_t i : same) {
            groups.insert(page[i].group);
            sets.insert(page[i].set);
        }
        for (std::size_t i : same) {
            QStringList parts;
            // A group or set shared by every control with this caption tells them apart from
            // nothing, so only one that differs is used. An empty title is skipped even when the
            // others differ.
            if (groups.size() > 1 && !page[i].group.isEmpty()) parts << page[i].group;
            if (sets.size() > 1 && !page[i].set.isEmpty()) parts << page[i].set;
            entries[first + i].qualifier = parts.join(QStringLiteral(", "));
        }
    }
}

// True at the start of the text, or after any character that is neither a letter nor a digit.
bool IsWordStart(QStringView text, qsizetype at) {
    return at == 0 || !text[at - 1].isLetterOrNumber();
}

// Whether word begins one of the words of text (after a blank, a bracket, a slash, ...).
bool StartsAWord(QStringView text, QStringView word) {
    // Every occurrence is tried, not just the first. For example, "image" in "animage image" fails
    // inside "animage" and then succeeds at the second word.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
        if (IsWordStart(text, at)) return true;
    return false;
}
}  // namespace

QString SettingEntry::Title() const {
    return qualifier.isEmpty() ? caption : QStringLiteral("%1 (%2)").arg(caption, qualifier);
}

QString SettingEntry::ShownValue() const {
    const qsizetype end = value.indexOf(u'\n');
    if (end < 0) return value;
    // A final newline adds no line: "a\nb\n" and "a\nb" both count 2 lines. A trailing carriage
    // return is dropped from the first line, so CRLF text shows cleanly.
    const qsizetype lines = value.count(u'\n') + (value.endsWith(u'\n') ? 0 : 1);
    QString first = value.left(end);
    if (first.endsWith(u'\r')) first.chop(1);
    return QCoreApplication::translate("SettingSearch", "%1 … (%2 lines)").arg(first).arg(lines);
}

std::vector<SettingEntry> DeclaredSettings(const std::vector<SearchPage>& pages) {
    std::vector<SettingEntry> entries;
    for (const SearchPage& page : pages) {
        const std::vector<ControlBinder::BoundField> bound = page.page->BoundFields();
        const std::size_t first = entries.size();
        for (const ControlBinder::BoundField& control : bound) {
            SettingEntry entry;
            entry.side = page.side;
            entry.tab = page.tab;
            entry.page = page.caption;
            entry.owner = page.page;
            entry.id = control.id;
            entry.caption = control.name;
            entry.value = Value(control);
            entries.push_back(std::move(entry));
        }
        Qualify(entries, bound, first);
    }
    return entries;
}

SettingIndex::SettingIndex(std::vector<SettingEntry> entries) : entries_(std::move(entries)) {
    folded_.reserve(entries_.size());
    // folded_ is built here in step with entries_; its caption, qualifier and value are never
    // folded again, and only its key changes later.
    for (const SettingEntry& entry : entries_) folded_.push_back(Fold(entry));
}

SettingIndex::Folded SettingIndex::Fold(const SettingEntry& entry) {
    return {entry.caption.toCaseFolded(), entry.qualifier.toCaseFolded(), entry.key.toCaseFolded(),
            entry.value.toCaseFolded()};
}

void SettingIndex::FindKey(std::size_t i, const HintSource& source, bool conditions) {
    SettingEntry& entry = entries_.at(i);
    const KeyHint hint = FindKeyHint(source, entry.owner, entry.id, conditions);
    const KeyFound& found = hint.found;
    entry.key.clear();
    entry.keyNote.clear();
    if (found.prefix)
        entry.keyNote = QCoreApplication::translate("SettingSearch", "prefix of every key");
    else if (found.lines)
        entry.keyNote = QCoreApplication::translate("SettingSearch", "each line as it stands");
    else if (found.found)
        entry.key = QString::fromStdString(found.key);
    // Without conditions, a key not found may still be found with them.
    entry.keyKnown = found.found || conditions;
    // Keeps the folded key in step with entry.key. A prefix or a list of lines leaves the key
    // empty, so such an entry is never matched by key.
    folded_[i].key = entry.key.toCaseFolded();
}

void SettingIndex::TakeKey(std::size_t i, const SettingEntry& from) {
    SettingEntry& entry = entries_.at(i);
    entry.key = from.key;
    entry.keyNote = from.keyNote;
    entry.keyKnown = from.keyKnown;
    folded_[i].key = entry.key.toCaseFolded();
}

// The tests run in the enum's order, so the first hit is the best match. Find adds the enum's
// value as rank points, from 0 for CaptionStart to 4 for Value.
SettingIndex::Match SettingIndex::MatchOf(std::size_t i, QStringView word) const {
    const Folded& f = folded_[i];
    if (f.caption.startsWith(word)) return Match::CaptionStart;
    if (StartsAWord(f.caption, word) || StartsAWord(f.qualifier, word))
        return Match::CaptionWordStart;
    if (f.caption.contains(word) || f.qualifier.contains(word)) return Match::CaptionPart;
    if (f.key.contains(word)) return Match::Key;
    if (f.value.contains(word)) return Match::Value;
    return Match::None;
}

std::vector<std::size_t> SettingIndex::Find(QStringView query) const {
    // simplified() collapses runs of whitespace, so splitting on one space yields the words. For
    // example, "  Ghosted   image " becomes "ghosted image".
    const QString folded = query.toString().simplified().toCaseFolded();  // one blank between words
    const QList<QStringView> words = QStringView(folded).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    // A caption that is the whole query comes first of all; then the sum of the words' matches.
    std::vector<std::pair<int, std::size_t>> ranked;
    constexpr int kWholeCaption = -1000;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        int rank = 0;
        for (QStringView word : words) {
            const Match match = MatchOf(i, word);
            if (match == Match::None) {
                // -1 marks a word that matched nothing; a real sum is never negative before the
                // whole-caption bonus is added.
                rank = -1;
                break;
            }
            rank += static_cast<int>(match);
        }
        if (rank < 0) continue;
        // For example, the query "ghosted image" gets 0 + 1 points for caption "Ghosted Image",
        // then -1000 for matching the whole caption. That puts it ahead of every ordinary sum, and
        // stable_sort keeps index order among equal ranks.
        if (folded_[i].caption == folded) rank += kWholeCaption;
        ranked.emplace_back(rank, i);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> found;
    found.reserve(ranked.size());
    for (const auto& [rank, i] : ranked) found.push_back(i);
    return found;
}
