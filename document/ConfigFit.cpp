#include "document/ConfigFit.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "document/FormFields.h"
#include "document/KeyFinder.h"
#include "document/LabelDocument.h"
#include "document/SettingText.h"
#include "document/TaskbarDocument.h"

namespace config_read {

namespace {

struct Score {
    int matched = 0;  // the file's keys (a list line: the whole line) that the text has
    int extra = 0;    // keys the text has and the file has not
    int exact = 0;    // the file's lines the text has as they are
    bool operator>(const Score& o) const {
        if (matched != o.matched) return matched > o.matched;
        if (extra != o.extra) return extra < o.extra;
        return exact > o.exact;
    }
};

std::string Norm(const std::string& key, std::string_view value, const LineClass& c) {
    if (c.kind == Kind::StarLabel || c.kind == Kind::StarDockline)
        return key + '\x1f' + Lowered(NormalValue(value));
    return key + '\x1f' + NormalValue(value);
}

bool IsMultiKey(const std::string& key) {
    for (const ListShape& shape : Keys().lists)
        if (shape.key == key) return true;
    return false;
}

// kKeyProbe with a letter: up to 26 fields in one build, none a part of another.
std::string SlotProbe(std::size_t slot) {
    return std::string(kKeyProbe) + static_cast<char>('A' + slot) + "q";
}

// A built line's value with the probes in it as slots, to lay over the file's value.
struct Template {
    struct Piece {
        std::string text;
        int slot = -1;  // -1: literal
    };
    std::vector<Piece> pieces;
};

Template MakeTemplate(std::string_view value, std::size_t slots) {
    Template t;
    std::string literal;
    std::size_t at = 0;
    while (at < value.size()) {
        int hit = -1;
        for (std::size_t s = 0; s < slots && hit < 0; ++s)
            if (value.substr(at).starts_with(SlotProbe(s))) hit = static_cast<int>(s);
        if (hit < 0) {
            literal += value[at++];
            continue;
        }
        if (!literal.empty()) t.pieces.push_back({std::move(literal), -1});
        literal.clear();
        t.pieces.push_back({{}, hit});
        at += SlotProbe(static_cast<std::size_t>(hit)).size();
    }
    if (!literal.empty()) t.pieces.push_back({std::move(literal), -1});
    return t;
}

// Whether literal stands at value[at]; with loose blanks, a run of blanks matches any run of
// blanks and tabs. Gives the end.
std::optional<std::size_t> MatchLiteral(std::string_view literal, std::string_view value,
                                        std::size_t at, bool loose) {
    std::size_t i = 0;
    while (i < literal.size()) {
        if (loose && IsBlank(literal[i])) {
            if (at >= value.size() || !IsBlank(value[at])) return std::nullopt;
            while (i < literal.size() && IsBlank(literal[i])) ++i;
            while (at < value.size() && IsBlank(value[at])) ++at;
            continue;
        }
        if (at >= value.size() || value[at] != literal[i]) return std::nullopt;
        ++i;
        ++at;
    }
    return at;
}

// The slots' texts when the template matches the whole value, each slot as short as it can be
// but the last.
bool MatchFrom(const Template& t, std::size_t piece, std::string_view value, std::size_t at,
               bool loose, std::vector<std::string>& slots) {
    if (piece == t.pieces.size()) return at == value.size();
    const Template::Piece& p = t.pieces[piece];
    if (p.slot < 0) {
        const std::optional<std::size_t> end = MatchLiteral(p.text, value, at, loose);
        return end && MatchFrom(t, piece + 1, value, *end, loose, slots);
    }
    std::string& slot = slots[static_cast<std::size_t>(p.slot)];
    const bool last = piece + 1 == t.pieces.size();
    for (std::size_t end = last ? value.size() : at; end <= value.size(); ++end) {
        slot = value.substr(at, end - at);
        if (MatchFrom(t, piece + 1, value, end, loose, slots)) return true;
    }
    return false;
}

std::optional<std::vector<std::string>> Match(const Template& t, std::string_view value,
                                              std::size_t slots, bool loose) {
    std::vector<std::string> found(slots);
    if (!MatchFrom(t, 0, value, 0, loose, found)) return std::nullopt;
    return found;
}

std::string WithoutQuotes(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

// The fields that write each key.
using KeyFields = std::unordered_map<std::string, std::vector<FieldId>, ViewHash, std::equal_to<>>;

// The fields of one side as the fitting takes them: the same for every form, so made once.
struct SideFields {
    std::vector<FieldId> boxes, texts, lists, sideBoxes;
    KeyFields keyBoxes, keyTexts;  // the check boxes and the texts that write each key
};

SideFields MakeSideFields(TextSide side) {
    const ToolKeys& keys = Keys();
    SideFields f;
    for (int i = 0; i < FieldCount(); ++i) {
        const FieldId id{i};
        if (OnTaskbarSide(id) != (side == TextSide::Taskbar)) continue;
        if (IsList(id)) {
            f.lists.push_back(id);
            continue;
        }
        if (IsNumber(id)) f.sideBoxes.push_back(id);
        const std::vector<std::string>& writes = keys.fieldKeys[static_cast<std::size_t>(i)];
        if (writes.empty() || id == keys.labelName || id == keys.taskbarName) continue;
        (IsNumber(id) ? f.boxes : f.texts).push_back(id);
        for (const std::string& key : writes)
            (IsNumber(id) ? f.keyBoxes : f.keyTexts)[key].push_back(id);
    }
    return f;
}

const SideFields& FieldsOf(TextSide side) {
    static const SideFields label = MakeSideFields(TextSide::Label);
    static const SideFields taskbar = MakeSideFields(TextSide::Taskbar);
    return side == TextSide::Label ? label : taskbar;
}

class Fitter {
  public:
    Fitter(TextSide side, const FormSettings& start, std::vector<SideLine> lines)
        : side_(side),
          keys_(Keys()),
          sideFields_(FieldsOf(side)),
          work_(start),
          members_(FieldMembers(work_)),
          lines_(std::move(lines)) {
        if (side_ == TextSide::Label)
            labels_.Add(work_.labelMain.LabelName);
        else
            taskbars_.Add(TaskbarPrefix(work_.taskMain));
        classifier_.emplace(labels_, taskbars_);
        const auto count = [this](std::vector<int>& counts, const std::string& unit) {
            const std::size_t id = static_cast<std::size_t>(Intern(unit));
            if (counts.size() <= id) counts.resize(id + 1);
            ++counts[id];
        };
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const SideLine& line = lines_[i];
            fileKeys_.insert(line.comment ? line.norm : line.key);
            if (line.comment) {
                count(fileExact_, line.norm);
                continue;
            }
            if (!line.multi) {
                const auto [first, added] = first_.try_emplace(line.key, i);
                if (!added) {
                    duplicateOf_[line.number] = lines_[first->second].number;
                    continue;
                }
            }
            count(fileUnits_, line.multi ? line.norm : line.key);
            count(fileExact_, line.norm);
        }
    }

    void Run() {
        FillLists();
        Refit();
        Search();
        Tidy();
        if (side_ == TextSide::Label)
            work_.desktop.SetDesktopOptional = DesktopIsOptional(work_.ModuleType) ? 1 : 0;
    }

    const FormSettings& Form() const { return work_; }

    void Notes(std::vector<ImportNote>& notes, std::string_view what) {
        const Lines built = Parse(Build());
        std::unordered_map<std::string, int> exact;
        std::unordered_map<std::string, const Built*> byKey;
        for (const Built* b : built) {
            ++exact[b->norm];
            byKey.try_emplace(b->key, b);
        }
        for (const SideLine& line : lines_) {
            if (line.comment) continue;
            std::string why;
            if (const auto dup = duplicateOf_.find(line.number); dup != duplicateOf_.end()) {
                why = line.spelled + " is given again; line " + std::to_string(dup->second) +
                      " is used";
            } else if (line.cut) {
                why = "the line is too long to be read whole";
            } else if (int& left = exact[line.norm]; left > 0) {
                --left;
                continue;
            } else if (!FieldCanHold(line.multi ? std::string_view(line.text) : line.value)) {
                why = WhyFieldCannotHold(line.multi ? std::string_view(line.text) : line.value);
            } else if (!line.known) {
                why = "unknown key";
            } else if (leftOut_.contains(line.number) && !byKey.contains(line.key)) {
                why = "the " + std::string(what) +
                      " leaves this line out at this value, which its field keeps";
            } else if (const auto other = byKey.find(line.key);
                       other != byKey.end() && !line.multi) {
                why =
                    "the " + std::string(what) + " writes this setting as: " + other->second->text;
            } else {
                why = "the " + std::string(what) +
                      " does not write this line together with the other lines";
            }
            notes.push_back({line.number, line.text, why});
        }
    }

  private:
    // A line of a built text, read once: the same lines come back in build after build.
    struct Built {
        std::string key, norm, text, value, raw;
        bool multi = false;
        bool comment = false;
        int unit = -1;   // the key, or for a list's line the whole line, as an interned number
        int exact = -1;  // the line as compared
    };
    using Lines = std::vector<const Built*>;

    // The side's text as the form now gives it, in one buffer build after build: valid until the
    // next build.
    const std::string& Build() {
        buffer_ = SideText(work_, side_, std::move(buffer_));
        return buffer_;
    }

    int Intern(const std::string& text) {
        return interned_.try_emplace(text, static_cast<int>(interned_.size())).first->second;
    }

    const Built* Read(std::string_view line) {
        const auto known = memo_.find(line);
        if (known != memo_.end()) return &known->second;
        const LineClass c = classifier_->Classify(line);
        Built b;
        if (c.kind == Kind::Empty || c.kind == Kind::OtherComment) {
            b.comment = true;
        } else if (c.kind == Kind::ToolComment || c.kind == Kind::ModulesHook ||
                   c.kind == Kind::TaskbarStart) {
            b.comment = true;
            b.norm = CommentKey(line);
            b.exact = Intern(b.norm);
        } else {
            b.key = classifier_->Key(line, c);
            b.text = line;
            std::string_view value, raw;
            if (c.kind == Kind::StarLabel || c.kind == Kind::StarDockline) {
                const std::string_view rest = SkipBlanks(line.substr(c.keyAt));
                value = raw = ValuePart(rest.substr(FirstToken(rest).size()));
            } else {
                value = ValuePart(line.substr(c.keyEnd));
                raw = RawValue(line.substr(c.keyEnd));
            }
            b.raw = raw;
            b.norm = Norm(b.key, value, c);
            b.value = value;
            b.multi = IsMultiKey(b.key);
            b.unit = Intern(b.multi ? b.norm : b.key);
            b.exact = Intern(b.norm);
        }
        return &memo_.emplace(std::string(line), std::move(b)).first->second;
    }

    // The text's lines but its empty lines and other comments.
    Lines Parse(const std::string& text) {
        Lines built;
        built.reserve(mostParsed_);
        Parse(text, built);
        return built;
    }
    // The same into built, its room used again.
    void Parse(const std::string& text, Lines& built) {
        built.clear();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            const Built* b = Read(std::string_view(text).substr(start, end - start));
            start = end + 2;
            if (b->exact >= 0) built.push_back(b);
        }
        mostParsed_ = std::max(mostParsed_, built.size());
    }
    // The lines of the text as the form now gives it, in one list build after build: valid
    // until the next call.
    const Lines& Current() {
        Parse(Build(), current_);
        return current_;
    }

    Score ScoreOf(const Lines& built) {
        std::vector<int>& units = scoreUnits_;
        std::vector<int>& exact = scoreExact_;
        units.clear();
        exact.clear();
        for (const Built* b : built) {
            if (b->unit >= 0) units.push_back(b->unit);
            exact.push_back(b->exact);
        }
        const auto runs = [](std::vector<int>& ids, const std::vector<int>& file, auto&& take) {
            std::sort(ids.begin(), ids.end());
            for (std::size_t i = 0; i < ids.size();) {
                std::size_t j = i;
                while (j < ids.size() && ids[j] == ids[i]) ++j;
                const std::size_t id = static_cast<std::size_t>(ids[i]);
                take(static_cast<int>(j - i), id < file.size() ? file[id] : 0);
                i = j;
            }
        };
        Score s;
        runs(units, fileUnits_, [&s](int count, int have) {
            s.matched += std::min(count, have);
            s.extra += std::max(0, count - have);
        });
        runs(exact, fileExact_, [&s](int count, int have) { s.exact += std::min(count, have); });
        return s;
    }
    Score Now() { return ScoreOf(Current()); }

    FieldValue Get(FieldId f) const {
        return std::visit([](auto* member) { return FieldValue(*member); },
                          members_[static_cast<std::size_t>(f.index)]);
    }
    std::string& Text(FieldId f) {
        return *std::get<std::string*>(members_[static_cast<std::size_t>(f.index)]);
    }
    int& Box(FieldId f) { return *std::get<int*>(members_[static_cast<std::size_t>(f.index)]); }

    // Marks, by index, the fields of writers that write key: for a pass that picks fields by the
    // keys they write (Attempt runs Refit, so each pass keeps its own marks).
    static void Mark(const KeyFields& writers, std::string_view key, std::vector<char>& marks) {
        if (const auto found = writers.find(key); found != writers.end())
            for (FieldId f : found->second) marks[static_cast<std::size_t>(f.index)] = 1;
    }

    // The lines of the lists: each goes to the list whose Add button makes its shape, unless a
    // check box writes it.
    void FillLists() {
        for (const SideLine& line : lines_) {
            if (!line.multi || keys_.boxListLines.contains(line.norm)) continue;
            if (!FieldCanHold(line.text)) continue;
            const std::string_view first = FirstToken(line.value);
            std::optional<FieldId> list, bySection, any;
            bool one = true;
            for (const ListShape& shape : keys_.lists) {
                if (shape.key != line.key ||
                    std::find(sideFields_.lists.begin(), sideFields_.lists.end(), shape.field) ==
                        sideFields_.lists.end())
                    continue;
                if (shape.first == first && !list) list = shape.field;
                if (shape.section == line.section && !bySection) bySection = shape.field;
                if (any && *any != shape.field) one = false;
                if (!any) any = shape.field;
            }
            if (!list) list = one ? any : (bySection ? bySection : any);
            if (!list) continue;
            AddListLine(Text(*list), line.text + "\r\n");
        }
    }

    std::vector<std::string> OmittedValues(FieldId f) const {
        std::vector<std::string> values{std::get<std::string>(DefaultOf(f)), std::string()};
        const std::string& path = FieldPath(f);
        const std::string_view member = std::string_view(path).substr(path.rfind('.') + 1);
        for (int i = 0; i < FieldCount(); ++i) {
            const FieldId other{i};
            const std::string& otherPath = FieldPath(other);
            if (other != f && !IsNumber(other) &&
                std::string_view(otherPath).substr(otherPath.rfind('.') + 1) == member)
                values.push_back(std::get<std::string>(DefaultOf(other)));
        }
        values.insert(values.end(), keys_.omittedValues.begin(), keys_.omittedValues.end());
        return values;
    }

    static const Built* WithKey(const Lines& built, const std::string& key) {
        for (const Built* b : built)
            if (b->key == key) return b;
        return nullptr;
    }

    // Fits the text fields to the file's lines under the check boxes as they are: each field is
    // set to a probe to find its line, then read from the file's line with that key; a field whose
    // line the file lacks gets the value its writer leaves out. Again while anything changes, for
    // fields whose lines depend on other texts.
    void Refit() {
        for (int pass = 0; pass < 8; ++pass) {
            bool changed = false;
            const Lines base = Parse(Build());
            // Only fields whose lines the file or the text has can change anything: the fields
            // that write a key of either, found from the keys.
            std::vector<char> marks(static_cast<std::size_t>(FieldCount()));
            for (const Built* b : base) Mark(sideFields_.keyTexts, b->key, marks);
            for (const auto& [key, index] : first_) Mark(sideFields_.keyTexts, key, marks);
            std::vector<FieldId> fields;
            for (FieldId f : sideFields_.texts)
                if (marks[static_cast<std::size_t>(f.index)]) fields.push_back(f);
            // One build with every such field at a probe of its own finds each field's line;
            // probes only ever add lines (no line needs a text empty), and each line is fitted
            // under the fields' own values below.
            std::vector<std::string> olds;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                olds.push_back(Text(fields[i]));
                Text(fields[i]) = NumberedProbe(static_cast<int>(i));
            }
            const Lines probed = Parse(Build());
            for (std::size_t i = 0; i < fields.size(); ++i) Text(fields[i]) = olds[i];
            std::vector<const Built*> lineOf(fields.size(), nullptr);
            for (const Built* b : probed) {
                if (b->comment || b->key.find(Lowered(kKeyProbe)) != std::string::npos) continue;
                for (int n : ProbeNumbers(b->text))
                    if (n >= 0 && static_cast<std::size_t>(n) < fields.size() && !lineOf[n])
                        lineOf[static_cast<std::size_t>(n)] = b;
            }
            std::map<std::string, std::vector<FieldId>> groups;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const FieldId f = fields[i];
                const Built* line = lineOf[i];
                if (line == nullptr) continue;
                if (first_.contains(line->key)) {
                    groups[line->key].push_back(f);
                } else if (WithKey(base, line->key) != nullptr) {
                    // Written now, but not in the file: the value its writer leaves out.
                    const std::string old = Text(f);
                    for (const std::string& value : OmittedValues(f)) {
                        if (value == old) continue;
                        Text(f) = value;
                        if (WithKey(Current(), line->key) == nullptr) {
                            changed = true;
                            break;
                        }
                        Text(f) = old;
                    }
                }
            }
            for (auto& [key, fields] : groups) changed |= FitGroup(key, fields, base);
            if (!changed) break;
        }
    }

    // Sets fields to values; gives the line with key as built then.
    const Built* Try(const std::vector<FieldId>& fields, const std::vector<std::string>& values,
                     const std::string& key, Lines& built) {
        for (std::size_t i = 0; i < fields.size(); ++i) Text(fields[i]) = values[i];
        Parse(Build(), built);
        return WithKey(built, key);
    }

    // Reads the fields that write the line with key from the file's line: the values at the
    // places of their probes, checked by building the line again.
    bool FitGroup(const std::string& key, std::vector<FieldId> fields, const Lines& base) {
        const SideLine& file = lines_[first_.at(key)];
        if (file.cut) return false;
        if (const Built* now = WithKey(base, key); now != nullptr && now->raw == file.raw)
            return false;
        if (fields.size() > 26) fields.resize(26);
        std::vector<std::string> olds;
        for (FieldId f : fields) olds.push_back(Text(f));
        const auto restore = [&] {
            for (std::size_t i = 0; i < fields.size(); ++i) Text(fields[i]) = olds[i];
        };

        // The template: the built line with every field of the group at its own probe.
        Lines built;
        std::vector<std::string> probes;
        for (std::size_t i = 0; i < fields.size(); ++i) probes.push_back(SlotProbe(i));
        const Built* probed = Try(fields, probes, key, built);
        std::string value = probed ? probed->value : std::string();
        std::string raw = probed ? probed->raw : std::string();
        restore();
        if (probed == nullptr) return false;
        // Fields whose probe is not on the line keep their values.
        std::vector<FieldId> present;
        std::vector<std::string> presentOlds;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (value.find(probes[i]) != std::string::npos) {
                present.push_back(fields[i]);
                presentOlds.push_back(olds[i]);
            }
        if (present.size() != fields.size()) {
            fields = present;
            olds = presentOlds;
            probes.resize(fields.size());
            const Built* again = Try(fields, probes, key, built);
            value = again ? again->value : std::string();
            raw = again ? again->raw : std::string();
            restore();
            if (again == nullptr || fields.empty()) return false;
        }

        // Word for word (empty values between others stay in place), then with any blanks, then
        // without the quotes the tool puts around values.
        const Template exact = MakeTemplate(raw, fields.size());
        const Template trimmed = MakeTemplate(value, fields.size());
        Template unquoted = trimmed;
        for (Template::Piece& piece : unquoted.pieces) piece.text = WithoutQuotes(piece.text);
        std::vector<std::vector<std::string>> candidates;
        const auto add = [&](std::optional<std::vector<std::string>> found) {
            if (found &&
                std::find(candidates.begin(), candidates.end(), *found) == candidates.end())
                candidates.push_back(std::move(*found));
        };
        add(Match(exact, file.raw, fields.size(), false));
        add(Match(trimmed, file.value, fields.size(), true));
        add(Match(unquoted, file.value, fields.size(), true));
        add(Match(unquoted, WithoutQuotes(file.value), fields.size(), true));
        const std::size_t readings = candidates.size();
        // A value that writes a line of its own ("delete files"): the whole value in one field,
        // the others of the line at their defaults.
        for (std::size_t i = 0; i < fields.size(); ++i)
            for (const std::string& whole : {file.raw, file.value, NormalValue(file.value)}) {
                std::vector<std::string> values;
                for (FieldId f : fields) values.push_back(std::get<std::string>(DefaultOf(f)));
                values[i] = whole;
                add(values);
            }

        // Built again, the line should read as the file's does: word for word first, then with
        // quotes and blanks as the file has them.
        const std::vector<std::string>* fallback = nullptr;
        const std::vector<std::string>* omitted = nullptr;
        for (bool strict : {true, false})
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                const std::vector<std::string>& values = candidates[i];
                if (!std::all_of(values.begin(), values.end(),
                                 [](const std::string& v) { return FieldCanHold(v); }))
                    continue;
                const Built* line = Try(fields, values, key, built);
                if (line != nullptr && (strict ? line->raw == file.raw : line->norm == file.norm)) {
                    leftOut_.erase(file.number);
                    return values != olds;
                }
                restore();
                if (i >= readings) continue;
                if (line == nullptr && omitted == nullptr) omitted = &values;
                if (fallback == nullptr && values != olds) fallback = &values;
            }
        // A value its writer writes no line for (the default): the field takes it all the same.
        if (omitted != nullptr) {
            Try(fields, *omitted, key, built);
            leftOut_.insert(file.number);
            return *omitted != olds;
        }
        // Nothing builds the line again; the first reading may still open the way for another
        // field of the same line (a drop path before its action), to be read again next pass.
        if (fallback != nullptr) {
            Try(fields, *fallback, key, built);
            return true;
        }
        return false;
    }

    // The check boxes and the module type: a change is kept when the text then has more of the
    // file's keys, or as many with fewer keys the file lacks, or as many lines exactly as the file.
    void Search() {
        Score score = Now();
        for (int sweep = 0; sweep < 64; ++sweep) {
            bool improved = false;
            // A box whose lines neither the file nor the text has can only add lines: the boxes
            // that write a key (or comment) of either, found from the keys.
            std::vector<char> marks(static_cast<std::size_t>(FieldCount()));
            for (std::string_view key : fileKeys_) Mark(sideFields_.keyBoxes, key, marks);
            for (const Built* b : Current())
                Mark(sideFields_.keyBoxes, b->comment ? b->norm : b->key, marks);
            for (FieldId box : sideFields_.boxes)
                if (marks[static_cast<std::size_t>(box.index)])
                    improved |= Attempt(score, work_.ModuleType, {box}, {});
            if (side_ == TextSide::Label)
                for (std::string_view type : kModuleTypeNames)
                    if (type != work_.ModuleType)
                        improved |= Attempt(score, std::string(type), {}, {});
            improved |= Targeted(score);
            if (!improved) break;
        }
    }

    // Tries the module type with the boxes turned over, the texts at probes so that an empty text
    // does not hide its line; keeps the change (with the texts fitted anew) when it scores higher.
    bool Attempt(Score& score, const std::string& type, const std::vector<FieldId>& flips,
                 const std::vector<FieldId>& probed) {
        const std::string oldType = work_.ModuleType;
        const auto apply = [&] {
            work_.ModuleType = type;
            for (FieldId box : flips) Box(box) = 1 - Box(box);
        };
        const auto undo = [&] {
            for (FieldId box : flips) Box(box) = 1 - Box(box);
            work_.ModuleType = oldType;
        };
        apply();
        std::vector<std::string> olds;
        for (std::size_t i = 0; i < probed.size() && i < 26; ++i) {
            olds.push_back(Text(probed[i]));
            Text(probed[i]) = SlotProbe(i);
        }
        const Score tried = Now();
        for (std::size_t i = 0; i < olds.size(); ++i) Text(probed[i]) = olds[i];
        undo();
        if (!(tried > score)) return false;
        const FormSettings before = work_;
        apply();
        Refit();
        const Score after = Now();
        if (after > score) {
            score = after;
            return true;
        }
        work_ = before;
        return false;
    }

    // For each key of the file the text lacks: the check boxes that write it, one or two at a
    // time, under each module type, with its fields at probes.
    bool Targeted(Score& score) {
        std::unordered_set<std::string_view> inText;
        for (const Built* b : Current()) inText.insert(b->key);
        bool improved = false;
        for (const auto& [key, index] : first_) {
            if (inText.contains(key) || lines_[index].cut) continue;
            const auto boxesIt = sideFields_.keyBoxes.find(key);
            const auto textsIt = sideFields_.keyTexts.find(key);
            const std::vector<FieldId> none;
            const std::vector<FieldId>& boxes =
                boxesIt == sideFields_.keyBoxes.end() ? none : boxesIt->second;
            const std::vector<FieldId>& texts =
                textsIt == sideFields_.keyTexts.end() ? none : textsIt->second;
            if (boxes.empty() && texts.empty()) continue;
            std::vector<std::vector<FieldId>> flips{{}};
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                flips.push_back({boxes[i]});
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    flips.push_back({boxes[i], boxes[j]});
            }
            const std::string current = work_.ModuleType;
            std::vector<std::string> types{current};
            if (side_ == TextSide::Label)
                for (std::string_view type : kModuleTypeNames)
                    if (type != current) types.emplace_back(type);
            const auto tryMove = [&](const std::string& type, const std::vector<FieldId>& flip) {
                return Attempt(score, type, flip, texts);
            };
            bool done = false;
            for (const std::string& type : types) {
                for (const std::vector<FieldId>& flip : flips) {
                    if (flip.empty() && type == current && texts.empty()) continue;
                    if ((done = tryMove(type, flip))) break;
                }
                if (done) break;
                // More boxes than two: the ones the key finder names for a field of the line.
                for (const std::vector<FieldId>& flip : FinderFlips(type, texts, boxes))
                    if ((done = tryMove(type, flip))) break;
                if (done) break;
            }
            if (done) {
                improved = true;
                inText.clear();
                for (const Built* b : Current()) inText.insert(b->key);
            }
        }
        return improved;
    }

    // A field the text does not show is left at its default: the lines cannot tell its value.
    void Tidy() {
        const std::string text = Build();
        std::vector<FieldId> fields = sideFields_.boxes;
        fields.insert(fields.end(), sideFields_.texts.begin(), sideFields_.texts.end());
        for (FieldId f : fields) {
            const FieldValue now = Get(f);
            if (now == DefaultOf(f)) continue;
            SetValue(work_, f, DefaultOf(f));
            if (Build() != text) SetValue(work_, f, now);
        }
    }

    // For each field, the check boxes the key finder turns over to have its line written.
    std::vector<std::vector<FieldId>> FinderFlips(const std::string& type,
                                                  const std::vector<FieldId>& texts,
                                                  const std::vector<FieldId>& boxes) const {
        std::vector<std::vector<FieldId>> flips;
        FormSettings form = work_;
        form.ModuleType = type;
        std::vector<FieldId> fields = texts;
        fields.insert(fields.end(), boxes.begin(), boxes.end());
        for (FieldId field : fields) {
            KeyQuery query;
            query.field = field;
            query.conditions = true;
            const std::string& path = FieldPath(field);
            const std::string page = path.substr(0, path.find('.') + 1);
            for (FieldId box : sideFields_.sideBoxes) {
                query.sideBoxes.push_back(box);
                if (FieldPath(box).starts_with(page)) query.ownBoxes.push_back(box);
            }
            const KeyFound found = FindKey(form, side_, query);
            if (!found.found || found.why != KeyFound::Why::Boxes) continue;
            std::vector<FieldId> flip;
            for (const auto& [box, value] : found.boxes) flip.push_back(box);
            if (IsNumber(field)) flip.push_back(field);
            if (std::find(flips.begin(), flips.end(), flip) == flips.end()) flips.push_back(flip);
        }
        return flips;
    }

    TextSide side_;
    const ToolKeys& keys_;
    const SideFields& sideFields_;
    FormSettings work_;
    std::vector<FieldMember> members_;
    std::vector<SideLine> lines_;
    NameSet labels_, taskbars_;
    std::optional<Classifier> classifier_;
    std::unordered_map<std::string, std::size_t> first_;  // key -> its first line in lines_
    std::unordered_map<std::uint64_t, std::uint64_t> duplicateOf_;
    std::unordered_map<std::string, int> interned_;
    std::unordered_map<std::string, Built, ViewHash, std::equal_to<>> memo_;
    std::vector<int> fileUnits_, fileExact_;         // by interned number
    std::unordered_set<std::string_view> fileKeys_;  // and the comments, in lines_
    std::unordered_set<std::uint64_t> leftOut_;  // lines a field took that its writer leaves out
    // Buffers kept from build to build: texts are built and read by the thousand.
    std::string buffer_;
    Lines current_;
    std::size_t mostParsed_ = 0;
    std::vector<int> scoreUnits_, scoreExact_;
};

}  // namespace

SideLine MakeSideLine(const Classifier& classifier, std::uint64_t number, std::string_view text,
                      const LineClass& c, std::string_view section, bool cut) {
    SideLine line;
    line.number = number;
    line.text = text;
    if (c.kind == Kind::ToolComment || c.kind == Kind::ModulesHook ||
        c.kind == Kind::TaskbarStart) {
        line.comment = true;
        line.norm = CommentKey(text);
        return line;
    }
    line.key = classifier.Key(text, c);
    line.spelled = text.substr(c.keyAt, c.keyEnd - c.keyAt);
    if (c.kind == Kind::StarLabel || c.kind == Kind::StarDockline) {
        const std::string_view rest = SkipBlanks(text.substr(c.keyAt));
        line.spelled = FirstToken(rest);
        line.value = ValuePart(rest.substr(line.spelled.size()));
        line.raw = line.value;
    } else {
        line.value = ValuePart(text.substr(c.keyEnd));
        line.raw = RawValue(text.substr(c.keyEnd));
    }
    line.norm = Norm(line.key, line.value, c);
    line.section = section;
    line.known = c.kind != Kind::LabelLine && c.kind != Kind::TaskbarLine ? true : c.known;
    line.multi = IsMultiKey(line.key);
    line.cut = cut;
    return line;
}

FormSettings FitLines(TextSide side, const FormSettings& start, std::vector<SideLine> lines,
                      std::vector<ImportNote>& notes, std::string_view what) {
    Fitter fit(side, start, std::move(lines));
    fit.Run();
    fit.Notes(notes, what);
    return fit.Form();
}

}  // namespace config_read
