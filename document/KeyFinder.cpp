#include "document/KeyFinder.h"

#include <algorithm>
#include <array>
#include <map>
#include <type_traits>

#include "document/LabelDocument.h"
#include "document/SettingText.h"
#include "document/TaskbarDocument.h"

namespace {

// Lines that one text has and the other has not, as many times as they differ.
struct Changed {
    std::vector<std::string> added, removed;
};
Changed ChangedLines(const std::string& before, const std::string& after) {
    const std::vector<std::string_view> a = CrLfLines(before), b = CrLfLines(after);
    std::map<std::string_view, int> count = LineChanges(a, b);
    Changed changed;
    for (std::string_view line : b)
        if (const auto it = count.find(line); it != count.end() && it->second > 0) {
            --it->second;
            changed.added.emplace_back(line);
        }
    for (std::string_view line : a)
        if (const auto it = count.find(line); it != count.end() && it->second < 0) {
            ++it->second;
            changed.removed.emplace_back(line);
        }
    return changed;
}

// The title of the last section that starts before the line that begins with the probe.
std::string SectionOfProbe(std::string_view text) {
    std::string_view title;
    for (std::string_view line : CrLfLines(text)) {
        if (line.starts_with(kKeyProbe)) break;
        if (const std::string_view t = SectionTitle(line); !t.empty()) title = t;
    }
    return std::string(title);
}

struct Found {
    bool found = false;
    bool prefix = false;
    bool lines = false;
    bool vanishes = false;  // the key's line is in the text before the change, not after it
    std::string key;
    std::string section;
};

// The key the change makes appear or vanish between two builds; one that appears comes first.
Found KeyBetween(const std::vector<std::string>& prefixes, const std::string& before,
                 const std::string& after) {
    // Most trials change nothing; comparing the texts is far cheaper than comparing their lines.
    if (before == after) return {};
    const Changed changed = ChangedLines(before, after);
    int prefixed = 0;
    bool listed = false;
    Found best, probed;
    const auto look = [&](const std::vector<std::string>& lines, bool vanishes) {
        for (const std::string& line : lines) {
            const std::string_view key = LineKey(line, prefixes);
            if (key.empty()) continue;
            // A key made of the value names no setting: the field is a prefix or a list.
            if (key.starts_with(kKeyProbe)) ++prefixed;
            if (line.starts_with(kKeyProbe)) listed = true;
            const bool holdsProbe = key.find(kKeyProbe) != std::string_view::npos;
            Found here{true, false, false, vanishes, std::string(key), {}};
            if (!probed.found && !holdsProbe && line.find(kKeyProbe) != std::string::npos)
                probed = here;
            if (!best.found && !holdsProbe) best = here;
        }
    };
    look(changed.added, false);
    look(changed.removed, true);
    if (prefixed >= 2) return {.found = true, .prefix = true, .key = {}, .section = {}};
    if (listed) return {.found = true, .lines = true, .key = {}, .section = SectionOfProbe(after)};
    return probed.found ? probed : best;
}

using Change = std::pair<FieldId, FieldValue>;

// The side's text from the form with some fields changed. Each build puts its changes back, so
// one copy of the form serves every trial.
class Trials {
  public:
    Trials(const FormSettings& form, TextSide side)
        : work_(form), members_(FieldMembers(work_)), side_(side) {}
    Trials(const Trials&) = delete;  // members_ points into work_
    Trials& operator=(const Trials&) = delete;

    FieldValue Now(FieldId field) const {
        return std::visit([](const auto* member) { return FieldValue(*member); }, At(field));
    }

    // Written in buffer's room: a search builds text after text.
    std::string Build(const std::vector<Change>& changes, std::string_view moduleType,
                      std::string buffer = {}) {
        std::vector<Change> undo;
        undo.reserve(changes.size());
        for (const auto& [field, value] : changes) {
            undo.emplace_back(field, Now(field));
            Set(field, value);
        }
        const std::string type = std::exchange(work_.ModuleType, std::string(moduleType));
        std::string text = SideText(work_, side_, std::move(buffer));
        work_.ModuleType = type;
        // Backwards, so a field changed twice gets its first value back.
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) Set(it->first, it->second);
        return text;
    }

  private:
    const FieldMember& At(FieldId field) const {
        return members_.at(static_cast<std::size_t>(field.index));
    }
    void Set(FieldId field, const FieldValue& value) {
        std::visit(
            [&value](auto* member) {
                using T = std::remove_pointer_t<decltype(member)>;
                if (const T* v = std::get_if<T>(&value)) *member = *v;
            },
            At(field));
    }

    FormSettings work_;
    std::vector<FieldMember> members_;
    TextSide side_;
};

// clearBox: the field is a check box, clear by default.
void Take(KeyFound& hint, const Found& found, bool clearBox) {
    hint.found = true;
    hint.prefix = found.prefix;
    hint.lines = found.lines;
    hint.leavesOut = clearBox && found.vanishes;
    hint.key = found.key;
    hint.section = found.section;
}
}  // namespace

std::string_view SectionTitle(std::string_view line) {
    if (!line.starts_with(';')) return {};
    line.remove_prefix(1);
    if (line.starts_with(" -")) {
        const std::size_t from = line.find_first_not_of('-', 1);
        const std::size_t to = line.find_last_not_of('-');
        if (from == std::string_view::npos || to + 1 == line.size()) return {};
        line = line.substr(from, to + 1 - from);
    }
    if (line.empty() || line.front() == ' ' || line.back() == ' ') return {};
    return line;
}

std::string SideText(const FormSettings& form, TextSide side) {
    return side == TextSide::Label ? AssembleLabelText(form) : AssembleTaskbarText(form);
}

std::string SideText(const FormSettings& form, TextSide side, std::string buffer) {
    return side == TextSide::Label ? AssembleLabelText(form, std::move(buffer))
                                   : AssembleTaskbarText(form, std::move(buffer));
}

std::vector<std::string> SidePrefixes(const FormSettings& form, TextSide side) {
    if (side == TextSide::Label) return {form.labelMain.LabelName, DesktopPrefix(form.ModuleType)};
    return {TaskbarPrefix(form.taskMain)};
}

std::string_view LineKey(std::string_view line, const std::vector<std::string>& prefixes) {
    if (line.empty() || line.front() == ';') return {};
    // A prefix may hold blanks (a name typed with one); the key goes on to the next blank.
    std::size_t from = 0;
    for (const std::string& prefix : prefixes)
        if (!prefix.empty() && line.starts_with(prefix)) from = std::max(from, prefix.size());
    return line.substr(0, line.find(' ', from));
}

KeyFound FindKey(const FormSettings& form, TextSide side, const KeyQuery& query) {
    KeyFound hint;
    Trials trials(form, side);
    const FieldId field = query.field;
    const bool number = IsNumber(field);
    const FieldValue now = trials.Now(field);
    hint.byDefault = DefaultOf(field);
    const bool clearBox = number && hint.byDefault == FieldValue(0);

    // Values to try: the other state of a check box; for a text a value no writer knows, then the
    // list's items, the default and nothing.
    std::vector<FieldValue> tries;
    if (number) {
        tries.push_back(std::get<int>(now) == 1 ? 0 : 1);
    } else {
        tries.push_back(std::string(kKeyProbe));
        for (const std::string& item : query.items) tries.push_back(item);
        tries.push_back(hint.byDefault);
        tries.push_back(std::string());
    }
    tries.erase(std::remove(tries.begin(), tries.end(), now), tries.end());

    // The prefixes stay those of the form as it is, also while other module types are tried.
    const std::vector<std::string> prefixes = SidePrefixes(form, side);
    const std::string& type = form.ModuleType;
    // The text with changes, before and after the field takes value; a check box goes from clear
    // to set whatever it is now, so that the line it writes when set is told from one it takes out.
    std::string beforeText, afterText;  // the last trial's texts, their room used again
    const auto between = [&](std::vector<Change> changes, std::string_view moduleType,
                             const FieldValue& value) {
        std::vector<Change> changed = changes;
        changed.emplace_back(field, number ? FieldValue(1) : value);
        if (number) changes.emplace_back(field, 0);
        beforeText = trials.Build(changes, moduleType, std::move(beforeText));
        afterText = trials.Build(changed, moduleType, std::move(afterText));
        return KeyBetween(prefixes, beforeText, afterText);
    };
    const std::string base = trials.Build({}, type);
    Found found;
    std::string tried;
    for (const FieldValue& value : tries) {
        tried = trials.Build({{field, value}}, type, std::move(tried));
        found = number && value == FieldValue(0) ? KeyBetween(prefixes, tried, base)
                                                 : KeyBetween(prefixes, base, tried);
        if (found.found) break;
    }
    if (found.found) {
        Take(hint, found, clearBox);
        bool inText = false;
        if (found.lines)
            inText = !std::get<std::string>(now).empty();
        else
            for (std::string_view line : CrLfLines(base))
                if (LineKey(line, prefixes) == found.key) inText = true;
        hint.written = inText && query.shown;
        using Why = KeyFound::Why;
        if (!query.shown)
            hint.why = Why::ShowSaveClear;
        else if (!inText && found.lines)
            hint.why = Why::NoLines;
        else if (!inText && hint.leavesOut)
            hint.why = Why::BoxSet;
        else if (!inText && number && std::get<int>(now) == 0)
            hint.why = Why::BoxClear;
        else if (!inText && now == hint.byDefault)
            hint.why = Why::HoldsDefault;
        else if (!inText)
            hint.why = Why::ThisValue;
        return hint;
    }
    if (!query.conditions || tries.empty()) return hint;

    // Nothing changes now: something else leaves the line out. Try the other module types, then
    // each check box of the text flipped.
    const FieldValue& probe = tries.front();
    if (side == TextSide::Label)
        for (const ModuleTypeEntry& other : kModuleTypes) {
            if (other.tabs != TextSide::Label || other.name == type) continue;
            found = between({}, other.name, probe);
            if (found.found) {
                Take(hint, found, clearBox);
                hint.why = KeyFound::Why::ModuleType;
                return hint;
            }
        }
    for (FieldId box : query.sideBoxes) {
        if (!IsNumber(box) || box == field) continue;
        const int value = std::get<int>(trials.Now(box));
        found = between({{box, value == 1 ? 0 : 1}}, type, probe);
        if (!found.found) continue;
        // Flipping the box may change the prefix of the key, not its name: a state set's key
        // stays the same.
        Take(hint, found, clearBox);
        hint.why = KeyFound::Why::Boxes;
        hint.boxes = {{box, value}};
        return hint;
    }

    // Several boxes of the field's own page (a state's set needs its Use box set and the "one for
    // all" box clear): try them all set or all clear, but for one; then put back every box the
    // line does not need, so that the reason names only what leaves it out.
    std::vector<FieldId> boxes;
    std::vector<int> before;
    for (FieldId box : query.ownBoxes)
        if (IsNumber(box) && box != field) {
            boxes.push_back(box);
            before.push_back(std::get<int>(trials.Now(box)));
        }
    const auto writes = [&](const std::vector<int>& values) {
        std::vector<Change> flips;
        for (std::size_t i = 0; i < boxes.size(); ++i) flips.emplace_back(boxes[i], values[i]);
        return between(flips, type, probe);
    };
    std::vector<std::vector<int>> candidates;
    for (int all : {1, 0}) {
        candidates.emplace_back(boxes.size(), all);
        for (std::size_t but = 0; but < boxes.size(); ++but) {
            candidates.emplace_back(boxes.size(), all);
            candidates.back()[but] = 1 - all;
        }
    }
    for (std::vector<int>& values : candidates) {
        found = writes(values);
        if (!found.found) continue;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (values[i] == before[i]) continue;
            std::vector<int> fewer = values;
            fewer[i] = before[i];
            if (const Found still = writes(fewer); still.found) values = fewer, found = still;
        }
        Take(hint, found, clearBox);
        hint.why = KeyFound::Why::Boxes;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (values[i] != before[i]) hint.boxes.emplace_back(boxes[i], before[i]);
        return hint;
    }
    return hint;
}

std::map<std::string_view, int> LineChanges(const std::vector<std::string_view>& a,
                                            const std::vector<std::string_view>& b) {
    // Lines alike at the start and at the end add as many as they take away: only the lines
    // between are counted, which are few (a change writes a line or two).
    std::size_t head = 0, tail = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    std::map<std::string_view, int> count;
    for (std::size_t i = head; i < a.size() - tail; ++i) --count[a[i]];
    for (std::size_t i = head; i < b.size() - tail; ++i) ++count[b[i]];
    return count;
}
