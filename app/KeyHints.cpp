#include "app/KeyHints.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "app/CConfigToolDlg.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

namespace {
// A page's settings, copied for one trial build. A bound field lies inside its page's settings
// struct, so the same offset names it in the copy and in a default-made struct.
template <class S>
struct Trial {
    const S& original;
    S copy;
    explicit Trial(const S& settings) : original(settings), copy(settings) {}

    static std::optional<std::ptrdiff_t> OffsetIn(const S& s, const void* field) {
        const auto* base = reinterpret_cast<const char*>(&s);
        const auto* at = static_cast<const char*>(field);
        if (at < base || at >= base + static_cast<std::ptrdiff_t>(sizeof(S))) return std::nullopt;
        return at - base;
    }
    template <class T>
    void Set(const T* field, const T& value) {
        if (const auto offset = OffsetIn(original, field))
            *reinterpret_cast<T*>(reinterpret_cast<char*>(&copy) + *offset) = value;
    }
    void ApplyAll(const std::vector<FieldChange>& changes) {
        for (const FieldChange& c : changes) {
            if (int* const* n = std::get_if<int*>(&c.field))
                Set<int>(*n, c.number);
            else if (std::string* const* t = std::get_if<std::string*>(&c.field))
                Set<std::string>(*t, c.text);
        }
    }
};

// The field's value in a default-made settings struct, when the field lies in settings.
template <class S>
std::optional<FieldValue> DefaultIn(const S& settings, const void* field, bool number) {
    static const S defaults{};
    const auto offset = Trial<S>::OffsetIn(settings, field);
    if (!offset) return std::nullopt;
    const char* at = reinterpret_cast<const char*>(&defaults) + *offset;
    if (number) return FieldValue(*reinterpret_cast<const int*>(at));
    return FieldValue(*reinterpret_cast<const std::string*>(at));
}

template <class... S>
std::optional<FieldValue> DefaultInAny(const void* field, bool number, const S&... settings) {
    std::optional<FieldValue> found;
    ((found = found ? found : DefaultIn(settings, field, number)), ...);
    return found;
}

// Split at CR LF.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Lines that one text has and the other has not (as many times as they differ), added first.
std::vector<std::string> ChangedLines(const std::string& before, const std::string& after) {
    std::map<std::string_view, int> count;
    for (std::string_view line : Lines(before)) --count[line];
    for (std::string_view line : Lines(after)) ++count[line];
    std::vector<std::string> added, removed;
    for (std::string_view line : Lines(after))
        if (count[line] > 0) {
            --count[line];
            added.emplace_back(line);
        }
    for (std::string_view line : Lines(before))
        if (count[line] < 0) {
            ++count[line];
            removed.emplace_back(line);
        }
    added.insert(added.end(), removed.begin(), removed.end());
    return added;
}

// A value no writer writes by itself, to find the lines a text field feeds.
constexpr std::string_view kProbe = "Qz7Probe";

struct Found {
    bool found = false;
    bool prefix = false;
    std::string key;
};

// The key the change makes appear or vanish between two builds.
Found KeyBetween(const std::vector<std::string>& prefixes, const std::string& before,
                 const std::string& after) {
    const std::vector<std::string> changed = ChangedLines(before, after);
    Found found;
    int prefixed = 0;
    std::string_view best, probed;
    for (const std::string& line : changed) {
        const std::string_view key = LineKey(line, prefixes);
        if (key.empty()) continue;
        if (key.starts_with(kProbe)) ++prefixed;
        if (probed.empty() && line.find(kProbe) != std::string::npos) probed = key;
        if (best.empty()) best = key;
    }
    if (prefixed >= 2) return {true, true, {}};
    const std::string_view key = probed.empty() ? best : probed;
    if (key.empty()) return found;
    return {true, false, std::string(key)};
}

FieldValue Current(const ControlBinder::BoundField& bound) {
    if (auto* const* number = std::get_if<int*>(&bound.field)) return **number;
    return *std::get<std::string*>(bound.field);
}

FieldChange Change(const ControlBinder::BoundField& bound, const FieldValue& value) {
    FieldChange change{bound.field, 0, {}};
    if (const int* n = std::get_if<int>(&value))
        change.number = *n;
    else
        change.text = std::get<std::string>(value);
    return change;
}

QString Shown(const FieldValue& value, bool check) {
    if (const int* n = std::get_if<int>(&value)) {
        if (check) return *n ? QStringLiteral("set") : QStringLiteral("clear");
        return QString::number(*n);
    }
    const std::string& text = std::get<std::string>(value);
    if (text.empty()) return QStringLiteral("empty");
    return QStringLiteral("\"%1\"").arg(QString::fromStdString(text));
}

QString CheckCaption(CPage* page, int id) {
    auto* box = qobject_cast<QCheckBox*>(page->Control(id));
    if (!box) return QString::number(id);
    return box->text().remove(QLatin1Char('&'));
}

// "Ghosted Image is set"
QString Condition(CPage* page, int id, int value) {
    return QStringLiteral("%1 is %2")
        .arg(CheckCaption(page, id), value == 1 ? QStringLiteral("set") : QStringLiteral("clear"));
}

std::optional<ControlBinder::BoundField> BoundOf(CPage* page, int id) {
    for (const ControlBinder::BoundField& bound : page->BoundFields())
        if (bound.id == id) return bound;
    return std::nullopt;
}
}  // namespace

std::string_view LineKey(std::string_view line, const std::vector<std::string>& prefixes) {
    if (line.empty() || line.front() == ';') return {};
    // A prefix may hold blanks (a name typed with one); the key goes on to the next blank.
    std::size_t from = 0;
    for (const std::string& prefix : prefixes)
        if (!prefix.empty() && line.starts_with(prefix)) from = std::max(from, prefix.size());
    return line.substr(0, line.find(' ', from));
}

TextSide LabelSide(CConfigToolDlg& window) {
    const FormSettings& form = window.Form();
    TextSide side;
    side.showSaveCaption = QStringLiteral("Show/Save Label");
    side.shown = window.ShowSaveLabel == 1;
    side.pages = window.FormPages(TabSet::Label);
    side.moduleTypes = {"Tessel", "TesselLight", "TesselLight+Plinth", "Plinth"};
    side.moduleType = window.ModuleType;
    side.prefixes = {form.labelMain.LabelName, DesktopPrefix(window.ModuleType)};
    side.build = [&form](const std::vector<FieldChange>& changes, const std::string& moduleType) {
        Trial trial(form);
        trial.ApplyAll(changes);
        trial.copy.ModuleType = moduleType;
        return FormLabelText(trial.copy);
    };
    side.defaultOf = [&form](const void* field, bool number) {
        return DefaultIn(form, field, number);
    };
    return side;
}

TextSide TaskbarSide(CConfigToolDlg& window) {
    const FormSettings& form = window.Form();
    TextSide side;
    side.showSaveCaption = QStringLiteral("Show/Save Taskbar");
    side.shown = window.ShowSaveTaskbar == 1;
    side.pages = window.FormPages(TabSet::Taskbar);
    side.moduleType = window.ModuleType;
    side.prefixes = {TaskbarPrefix(form.taskMain)};
    side.build = [&form](const std::vector<FieldChange>& changes, const std::string&) {
        Trial trial(form);
        trial.ApplyAll(changes);
        return FormTaskbarText(trial.copy);
    };
    side.defaultOf = [&form](const void* field, bool number) {
        return DefaultIn(form, field, number);
    };
    return side;
}

KeyHint FindKeyHint(const TextSide& side, CPage* page, int id, bool conditions) {
    KeyHint hint;
    const std::optional<ControlBinder::BoundField> bound = BoundOf(page, id);
    if (!bound) return hint;
    const bool number = std::holds_alternative<int*>(bound->field);
    const void* field = number ? static_cast<const void*>(std::get<int*>(bound->field))
                               : static_cast<const void*>(std::get<std::string*>(bound->field));
    hint.check = number;
    const FieldValue now = Current(*bound);
    const std::optional<FieldValue> byDefault = side.defaultOf(field, number);
    if (byDefault) hint.defaultValue = Shown(*byDefault, number);

    // Values to try: the other state of a check box; for a text a value no writer knows, then the
    // list's items, the default and nothing.
    std::vector<FieldValue> tries;
    if (number) {
        tries.push_back(std::get<int>(now) == 1 ? 0 : 1);
    } else {
        tries.push_back(std::string(kProbe));
        for (const QString& item : bound->items) tries.push_back(item.toStdString());
        if (byDefault) tries.push_back(*byDefault);
        tries.push_back(std::string());
    }
    tries.erase(std::remove(tries.begin(), tries.end(), now), tries.end());

    const std::string base = side.build({}, side.moduleType);
    Found found;
    for (const FieldValue& value : tries) {
        found =
            KeyBetween(side.prefixes, base, side.build({Change(*bound, value)}, side.moduleType));
        if (found.found) break;
    }
    if (found.found) {
        hint.found = true;
        hint.prefix = found.prefix;
        hint.key = QString::fromStdString(found.key);
        bool inText = false;
        for (std::string_view line : Lines(base))
            if (LineKey(line, side.prefixes) == found.key) inText = true;
        hint.written = inText && side.shown;
        if (!side.shown)
            hint.why = QStringLiteral("left out while %1 is clear").arg(side.showSaveCaption);
        else if (!inText && number && std::get<int>(now) == 0)
            hint.why = QStringLiteral("left out while the box is clear");
        else if (!inText && byDefault && now == *byDefault)
            hint.why = QStringLiteral("left out while it holds its default");
        else if (!inText)
            hint.why = QStringLiteral("left out with this value");
        return hint;
    }
    if (!conditions || tries.empty()) return hint;

    // Nothing changes now: something else leaves the line out. Try the other module types, then
    // each check box of the text flipped.
    const FieldChange probe = Change(*bound, tries.front());
    for (const std::string& type : side.moduleTypes) {
        if (type == side.moduleType) continue;
        found = KeyBetween(side.prefixes, side.build({}, type), side.build({probe}, type));
        if (found.found) {
            hint.found = true;
            hint.prefix = found.prefix;
            hint.key = QString::fromStdString(found.key);
            hint.why = QStringLiteral("left out for module type %1")
                           .arg(QString::fromStdString(side.moduleType));
            return hint;
        }
    }
    for (CPage* other : side.pages)
        for (const ControlBinder::BoundField& box : other->BoundFields()) {
            int* const* flag = std::get_if<int*>(&box.field);
            if (!flag || *flag == field) continue;
            const FieldChange flip{box.field, **flag == 1 ? 0 : 1, {}};
            found = KeyBetween(side.prefixes, side.build({flip}, side.moduleType),
                               side.build({flip, probe}, side.moduleType));
            if (!found.found) continue;
            hint.found = true;
            hint.prefix = found.prefix;
            // Flipping the box may change the prefix of the key, not its name: a state set's
            // key stays the same.
            hint.key = QString::fromStdString(found.key);
            hint.why = QStringLiteral("left out while %1").arg(Condition(other, box.id, **flag));
            return hint;
        }
    // Several boxes of the control's own page (a state's set needs its Use box set and the "one
    // for all" box clear): try them all set or all clear, but for one; then put back every box
    // the line does not need, so that the reason names only what leaves it out.
    std::vector<ControlBinder::BoundField> boxes;
    for (const ControlBinder::BoundField& box : page->BoundFields())
        if (int* const* flag = std::get_if<int*>(&box.field); flag && *flag != field)
            boxes.push_back(box);
    const auto writes = [&](const std::vector<int>& values) {
        std::vector<FieldChange> flips;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            flips.push_back({boxes[i].field, values[i], {}});
        std::vector<FieldChange> probed = flips;
        probed.push_back(probe);
        return KeyBetween(side.prefixes, side.build(flips, side.moduleType),
                          side.build(probed, side.moduleType));
    };
    std::vector<int> before;
    for (const ControlBinder::BoundField& box : boxes) before.push_back(*std::get<int*>(box.field));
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
        QStringList conditions;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (values[i] != before[i]) conditions << Condition(page, boxes[i].id, before[i]);
        hint.found = true;
        hint.prefix = found.prefix;
        hint.key = QString::fromStdString(found.key);
        if (conditions.size() > 1) {
            const QString last = conditions.takeLast();
            hint.why = QStringLiteral("left out while %1 and %2")
                           .arg(conditions.join(QStringLiteral(", ")), last);
        } else {
            hint.why = QStringLiteral("left out while %1").arg(conditions.value(0));
        }
        return hint;
    }
    return hint;
}

QString KeyHintText(const KeyHint& hint, const TextSide& side) {
    if (!hint.found) return {};
    const QString defaults = hint.defaultValue.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" (default %1)").arg(hint.defaultValue);
    if (hint.prefix)
        return QStringLiteral("Gives the prefix of every key of the %1 text%2.")
            .arg(side.moduleTypes.empty() ? QStringLiteral("taskbar") : QStringLiteral("label"),
                 defaults);
    QString text = QStringLiteral("Writes %1%2.\n").arg(hint.key, defaults);
    text += hint.written ? QStringLiteral("Written now.")
                         : QStringLiteral("Not written now: %1.").arg(hint.why);
    return text;
}

QString ValueHint(const ControlBinder::BoundField& bound, const QString& text, bool nameBox) {
    if (nameBox) {
        static const QRegularExpression blank(QStringLiteral("\\s"));
        if (text.contains(blank))
            return QStringLiteral(
                       "The module reads a key up to the first blank, so \"%1X\" would be two "
                       "words; use a name without blanks.")
                .arg(text);
        return {};
    }
    if (text.isEmpty()) return {};
    if (bound.style.upper && bound.style.maxLength == 6) {
        static const QRegularExpression colour(QStringLiteral("^[0-9A-Fa-f]{6}$"));
        if (!colour.match(text).hasMatch())
            return QStringLiteral(
                "A colour is six hexadecimal digits (RRGGBB); this value is not read as one.");
        return {};
    }
    if (bound.style.maxValue > 0) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(text).hasMatch() || text.toLongLong() > bound.style.maxValue)
            return QStringLiteral(
                       "The module expects a number from 0 to %1; this value is out of "
                       "range.")
                .arg(bound.style.maxValue);
    }
    return {};
}
