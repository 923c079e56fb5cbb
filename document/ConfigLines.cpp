/*
 * Turns configuration text into classified lines. Line sources give a text's or a file's lines one
 * at a time, each with its number, byte offset and size. Keys() learns, once, which keys, comments
 * and list shapes the tool's writers produce: it writes forms holding numbered probes, with each
 * check box turned over, and records what the texts hold and what changes. Classifier uses those
 * learnt keys, together with the label and taskbar names found in a file and held in NameSet
 * trees, to tell what each line is and whose it is. Key then gives the canonical key the fitting
 * compares.
 */
#include "document/ConfigLines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <span>
#include <tuple>

#include "document/KeyFinder.h"
#include "document/LabelDocument.h"
#include "document/LineBreaks.h"
#include "document/SettingCharacters.h"
#include "document/SettingText.h"
#include "document/SystemFiles.h"
#include "document/TaskbarDocument.h"

namespace config_read {

// ---- Lines -------------------------------------------------------------------------------------

void ForEachLine(std::string_view text, const std::function<void(const Line&)>& each) {
    Line line;
    std::uint64_t offset = 0;
    while (offset < text.size()) {
        const std::size_t lf = text.find('\n', offset);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::string_view body = text.substr(offset, end - offset);
        if (lf != std::string_view::npos && !body.empty() && body.back() == '\r')
            body.remove_suffix(1);
        ++line.number;
        line.offset = offset;
        line.size = (lf == std::string_view::npos ? end : end + 1) - offset;
        line.text = body;
        line.cut = false;
        each(line);
        offset += line.size;
    }
}

std::string ForEachFileLine(const std::string& path, const std::function<void(const Line&)>& each) {
    return ForEachFileLineOf(path, each);
}

LineSource TextSource(std::string_view text) {
    // The source holds the view, not the characters, so text must outlive every call; a text with
    // a NUL byte gives kNotText before any line.
    return [text](const std::function<void(const Line&)>& each) -> std::string {
        if (text.find('\0') != std::string_view::npos) return std::string(kNotText);
        ForEachLine(text, each);
        return {};
    };
}

LineSource FileSource(const std::string& path) {
    // The path is copied into the source, and each call reads the file anew through
    // ForEachFileLine.
    return [path](const std::function<void(const Line&)>& each) {
        return ForEachFileLine(path, each);
    };
}

// ---- Small text helpers ------------------------------------------------------------------------

std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

std::string_view LowerInto(std::string_view text, KeyBuffer& buffer) {
    // A text longer than the buffer gives the view "\n" instead of a lowered copy; otherwise the
    // view points into buffer and holds only while buffer is unchanged.
    if (text.size() > buffer.size()) return "\n";
    for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = Lower(text[i]);
    return {buffer.data(), text.size()};
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view SkipBlanks(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    return text.substr(at);
}

std::string_view TrimBlanks(std::string_view text) {
    text = SkipBlanks(text);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view FirstToken(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    return text.substr(0, end);
}

namespace {
// Where a comment starts in a value: the first ";" outside quotes that starts the value or follows
// a blank; npos when there is none.
std::size_t CommentStart(std::string_view value) {
    // Quotes toggle, so a ";" between quotes never starts a comment, and one right after a
    // non-blank, as in "a;b", belongs to the value. Example: in "x ;y" ;z with its quotes, the ";"
    // at 3 is quoted and the one at 7 follows a blank, so 7 is returned. An unclosed quote hides
    // every later ";".
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"')
            quoted = !quoted;
        else if (value[i] == ';' && !quoted && (i == 0 || IsBlank(value[i - 1])))
            return i;
    }
    return std::string_view::npos;
}
}  // namespace

std::string_view ValuePart(std::string_view afterKey) {
    // Blanks at both ends and the comment are dropped: "  5 ; x" gives "5".
    const std::string_view value = SkipBlanks(afterKey);
    return TrimBlanks(value.substr(0, CommentStart(value)));
}

std::string_view RawValue(std::string_view afterKey) {
    // Only the one blank between key and value is dropped, and trailing blanks only when a comment
    // is cut: "  5 ; x" gives " 5", while "  5  " without a comment gives " 5  ".
    std::string_view value = afterKey;
    if (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    const std::size_t comment = CommentStart(value);
    if (comment == std::string_view::npos) return value;
    value = value.substr(0, comment);
    while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    return value;
}

std::string NormalValue(std::string_view value) {
    // Words are joined by one blank and quoted words lose their outer quotes, so values that
    // differ only in blanks or quoting compare equal. Example: a   "b c"  d gives a b c d. In
    // "x"y" z, the quote at 2 has y after it, so the word runs to the quote at 4 and the result is
    // x"y z. An unclosed quote takes the rest, blanks included, as one word.
    std::string out;
    std::size_t at = 0;
    bool first = true;
    while (true) {
        while (at < value.size() && IsBlank(value[at])) ++at;
        if (at >= value.size()) break;
        std::string_view word;
        if (value[at] == '"') {
            // A quoted word ends at a quote that a blank or the end follows; quotes inside stay.
            std::size_t close = at + 1;
            while (true) {
                close = value.find('"', close);
                if (close == std::string_view::npos || close + 1 == value.size() ||
                    IsBlank(value[close + 1]))
                    break;
                ++close;
            }
            if (close == std::string_view::npos) {
                word = value.substr(at + 1);
                at = value.size();
            } else {
                word = value.substr(at + 1, close - at - 1);
                at = close + 1;
            }
        } else {
            std::size_t end = at;
            while (end < value.size() && !IsBlank(value[end])) ++end;
            word = value.substr(at, end - at);
            at = end;
        }
        if (!first) out += ' ';
        out += word;
        first = false;
    }
    return out;
}

bool FieldCanHold(std::string_view text) {
    // A value fits a box only without line breaks and only when WithSettingCharactersOnly keeps
    // every character.
    return !HasLineBreak(text) && WithSettingCharactersOnly(text).size() == text.size();
}

std::string WhyFieldCannotHold(std::string_view text) {
    // Meant for a value FieldCanHold refused: without a line break, the cause is taken to be a
    // control character.
    if (HasLineBreak(text)) return "its value holds a line break, which no box can hold";
    return "its value holds a control character, which no box can hold";
}

// ---- Names -------------------------------------------------------------------------------------

int NameSet::Child(int node, char c) const {
    // Children are (letter, node) pairs searched in order; -1 when node has no child for c.
    for (const auto& [letter, next] : nodes_[static_cast<std::size_t>(node)].next)
        if (letter == c) return next;
    return -1;
}

int NameSet::Add(std::string_view name) {
    // Names form a tree of lowered characters from node 0. A name that differs only in case
    // reaches the same end node and returns the index it got the first time, and names_ keeps that
    // first spelling. An empty name marks node 0 itself.
    int node = 0;
    for (char raw : name) {
        const char c = Lower(raw);
        int next = Child(node, c);
        if (next < 0) {
            next = static_cast<int>(nodes_.size());
            nodes_.push_back(Node{});
            nodes_[static_cast<std::size_t>(node)].next.emplace_back(c, next);
        }
        node = next;
    }
    Node& end = nodes_[static_cast<std::size_t>(node)];
    if (end.name < 0) {
        end.name = static_cast<int>(names_.size());
        names_.emplace_back(name);
    }
    return end.name;
}

int NameSet::Find(std::string_view name) const {
    // -1 when the walk leaves the tree; otherwise the end node's name index, which is negative for
    // a node that only lies inside longer names.
    int node = 0;
    for (char c : name) {
        node = Child(node, Lower(c));
        if (node < 0) return -1;
    }
    return nodes_[static_cast<std::size_t>(node)].name;
}

std::size_t NameSet::Prefixes(std::string_view text, Prefix (&found)[16]) const {
    // Shortest first while walking; the longest 16 are kept, then turned around.
    Prefix walk[16];
    // Each name end passed gives a prefix of text, and past 16 the shortest is shifted out.
    // Example: with names "Bar" and "Bar2", the text "Bar2Size" passes Bar at 3 and Bar2 at 4,
    // then stops at S, so found holds Bar2 (4) then Bar (3).
    std::size_t count = 0;
    int node = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        node = Child(node, Lower(text[i]));
        if (node < 0) break;
        const int name = nodes_[static_cast<std::size_t>(node)].name;
        if (name < 0) continue;
        if (count == 16) {
            std::move(walk + 1, walk + 16, walk);
            --count;
        }
        walk[count++] = {name, i + 1};
    }
    for (std::size_t i = 0; i < count; ++i) found[i] = walk[count - 1 - i];
    return count;
}

// ---- What the tool writes ----------------------------------------------------------------------

std::string NumberedProbe(int number) {
    // A probe is kKeyProbe, the number in decimal, then "x"; ProbeNumbers reads the number back
    // from written lines.
    return std::string(kKeyProbe) + std::to_string(number) + "x";
}

std::vector<int> ProbeNumbers(std::string_view line) {
    // Each occurrence needs at least one digit with an "x" right after, so NumberedProbe(12)
    // inside a line gives 12, while a probe followed by digits and another letter gives nothing.
    std::vector<int> numbers;
    for (std::size_t at = line.find(kKeyProbe); at != std::string_view::npos;
         at = line.find(kKeyProbe, at + 1)) {
        std::size_t digit = at + kKeyProbe.size();
        int number = 0;
        bool any = false;
        while (digit < line.size() && line[digit] >= '0' && line[digit] <= '9') {
            number = number * 10 + (line[digit++] - '0');
            any = true;
        }
        if (any && digit < line.size() && line[digit] == 'x') numbers.push_back(number);
    }
    return numbers;
}

namespace {

// The names the learning forms are written under; KeyOfBuilt cuts them off again to leave a key's
// suffix.
constexpr std::string_view kLearnLabel = "Qz7Label";
constexpr std::string_view kLearnTaskbar = "Qz7Bar";
enum class Where { None, Comment, Label, LabelList, Desktop, Fixed, Star, Taskbar };
// key has the canonical shape Classifier::Key gives a file's line; keyEnd is where the line's
// first token ends.
struct Learnt {
    std::string key;
    Where where = Where::None;
    std::size_t keyEnd = 0;
};

// A line of a text the writers built for kLearnLabel / kLearnTaskbar.
Learnt KeyOfBuilt(std::string_view line, TextSide side, std::string_view desktop) {
    // Empty lines give Where::None and comments Where::Comment. With the built label name written
    // as L, "LWidth 5" gives "@width" and "*LHook x" gives "*@hook". A key with the desktop prefix
    // stays whole and lowered, and any other key is Fixed.
    if (line.empty()) return {};
    if (line.front() == ';') return {{}, Where::Comment, 0};
    const std::string_view token = FirstToken(line);
    const std::string label(kLearnLabel), taskbar(kLearnTaskbar);
    if (side == TextSide::Label) {
        if (line.starts_with("*Label ")) return {"*label", Where::Star, token.size()};
        if (line.starts_with("*" + label))
            return {"*@" + Lowered(token.substr(1 + label.size())), Where::LabelList, token.size()};
        if (line.starts_with(label))
            return {"@" + Lowered(token.substr(label.size())), Where::Label, token.size()};
        if (!desktop.empty() && line.starts_with(desktop))
            return {Lowered(token), Where::Desktop, token.size()};
        return {Lowered(token), Where::Fixed, token.size()};
    }
    if (line.starts_with("*Dockline ")) return {"*dockline", Where::Star, token.size()};
    if (line.starts_with(taskbar))
        return {"@" + Lowered(token.substr(taskbar.size())), Where::Taskbar, token.size()};
    return {Lowered(token), Where::Fixed, token.size()};
}

void Unique(std::vector<std::string>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// Learns what the tool writes by writing forms through SideText and reading the lines back. Take
// records every key, comment and probe it sees, and Changed credits the lines that differ between
// two texts to the box that was turned over. Learn drives both and returns k_.
class Learner {
  public:
    ToolKeys Learn();

  private:
    void Sweep(FormSettings& base, TextSide side, const std::vector<FieldId>& boxes, bool pairs);
    FormSettings Base(int boxes, bool filled) const;
    void Take(std::string_view text, TextSide side, std::string_view desktop);
    void Changed(std::string_view before, std::string_view after, TextSide side,
                 std::string_view desktop, int box);
    void Lists();

    ToolKeys k_;
    bool filled_ = false;
    // The lines Take has seen, by what else decides what a line gives (its side, the desktop
    // prefix, whether it stands before ";Modules Hook"): a line seen again gives nothing new, and
    // most lines of a sweep's texts are the same text after text.
    std::map<std::tuple<TextSide, std::string, bool>, KeySet> seen_;
};

void Learner::Take(std::string_view text, TextSide side, std::string_view desktop) {
    // Lines before ";Modules Hook" open the label's text; a text without the header has none.
    bool beforeHook =
        side == TextSide::Label && text.find(k_.modulesHook) != std::string_view::npos;
    // Both sets are looked up once per text, and their references stay valid as the map grows,
    // since std::map never moves its elements.
    KeySet& seenBefore = seen_[{side, std::string(desktop), true}];
    KeySet& seenAfter = seen_[{side, std::string(desktop), false}];
    for (std::string_view line : CrLfLines(text)) {
        if (line.empty()) continue;  // no key, no comment
        // The hook line itself counts as after the hook.
        if (line == k_.modulesHook) beforeHook = false;
        KeySet& seen = beforeHook ? seenBefore : seenAfter;
        if (seen.contains(line)) continue;
        seen.emplace(line);
        const Learnt l = KeyOfBuilt(line, side, desktop);
        if (l.where == Where::Comment) {
            const std::vector<int> probes = ProbeNumbers(line);
            // A comment without a probe is matched whole later. One with a probe becomes a shape,
            // the text before the first probe and the text after it, so the same comment holding
            // any value is recognised. With P for kKeyProbe, "; Size P7x px" gives ("; Size ", "
            // px").
            if (probes.empty()) {
                k_.toolComments.emplace(line);
            } else {
                const std::size_t at = line.find(kKeyProbe);
                const std::string probe = NumberedProbe(probes.front());
                k_.commentShapes.emplace_back(std::string(line.substr(0, at)),
                                              std::string(line.substr(at + probe.size())));
            }
            continue;
        }
        switch (l.where) {
            case Where::Label:
                k_.labelSuffixes.insert(l.key.substr(1));
                break;
            case Where::LabelList:
                k_.labelListSuffixes.insert(l.key.substr(2));
                break;
            case Where::Desktop:
                k_.desktopKeys.insert(l.key);
                break;
            case Where::Fixed:
                k_.fixedKeys.insert(l.key);
                if (beforeHook) k_.claimableKeys.insert(l.key);
                break;
            case Where::Taskbar:
                k_.taskbarSuffixes.insert(l.key.substr(1));
                break;
            default:
                break;
        }
        // A probe number in a line ties that field to the line's key, since the filled forms write
        // each text field's own probe.
        for (int field : ProbeNumbers(line))
            if (field >= 0 && field < FieldCount())
                k_.fieldKeys[static_cast<std::size_t>(field)].push_back(l.key);
    }
}

void Learner::Changed(std::string_view before, std::string_view after, TextSide side,
                      std::string_view desktop, int box) {
    if (before == after) return;
    // Only lines that LineChanges gives a nonzero count are credited to box, however many lines
    // the texts share; comments are credited through CommentKey.
    for (const auto& [line, n] : LineChanges(CrLfLines(before), CrLfLines(after))) {
        if (n == 0) continue;
        const Learnt l = KeyOfBuilt(line, side, desktop);
        if (l.where == Where::None) continue;
        if (l.where == Where::Comment) {
            k_.fieldKeys[static_cast<std::size_t>(box)].push_back(CommentKey(line));
            continue;
        }
        k_.fieldKeys[static_cast<std::size_t>(box)].push_back(l.key);
        // Only where the lists are empty: a box that hides a list's lines does not write them.
        if (l.where == Where::LabelList && !filled_)
            k_.boxListLines.insert(l.key + '\x1f' + NormalValue(ValuePart(line.substr(l.keyEnd))));
    }
}

void Learner::Lists() {
    FormSettings form;
    const auto field = [&form](const void* member) { return *FindField(form, member); };
    const FieldId hooked = field(&form.labelHook.HookedLabels);
    const FieldId regions = field(&form.labelRegions.RegionLines);
    const FieldId shortcuts = field(&form.shortcuts.AddedShortcuts);
    const FieldId removes = field(&form.taskMain.RemoveLines);
    const std::string label(kLearnLabel);

    // The section each list is written in: the title before its line in a text that has it.
    const std::string probeHooked = std::string(kKeyProbe) + "H",
                      probeRegion = std::string(kKeyProbe) + "R",
                      probeShortcut = std::string(kKeyProbe) + "S",
                      probeRemove = std::string(kKeyProbe) + "T";
    FormSettings lists;
    lists.labelMain.LabelName = label;
    lists.taskMain.TaskbarName = kLearnTaskbar;
    lists.labelRegions.UseLabelRegions = 1;
    lists.shortcuts.UseShortcut2 = 1;
    // Each list holds only its own probe, told apart by a letter, so each probe line in the
    // written texts shows which list it is and which section title came before it.
    lists.labelHook.HookedLabels = probeHooked + "\r\n";
    lists.labelRegions.RegionLines = probeRegion + "\r\n";
    lists.shortcuts.AddedShortcuts = probeShortcut + "\r\n";
    lists.taskMain.RemoveLines = probeRemove + "\r\n";
    std::map<std::string, std::string> sections;
    for (const std::string& text : {AssembleLabelText(lists), AssembleTaskbarText(lists)}) {
        std::string title;
        for (std::string_view line : CrLfLines(text)) {
            if (const std::string_view t = Classifier::Title(line); !t.empty()) title = t;
            if (line.starts_with(kKeyProbe)) sections[std::string(line)] = title;
        }
    }

    // Strips the writer's line end, then records the list's key, the first word after it and its
    // section; the key also joins the set for its kind, so Classify knows it. A probe line never
    // seen leaves an empty section, through the map's operator[].
    const auto shape = [&](FieldId list, std::string line, TextSide side,
                           const std::string& probe) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        const Learnt l = KeyOfBuilt(line, side, {});
        const std::string_view first =
            FirstToken(SkipBlanks(std::string_view(line).substr(l.keyEnd)));
        k_.lists.push_back({list, l.key, std::string(first), sections[probe]});
        if (l.where == Where::LabelList) k_.labelListSuffixes.insert(l.key.substr(2));
        if (l.where == Where::Fixed) k_.fixedKeys.insert(l.key);
        if (l.where == Where::Taskbar) k_.taskbarSuffixes.insert(l.key.substr(1));
        return l;
    };
    const LabelHookSettings hook;
    shape(hooked, LabelHookLine(hook, label), TextSide::Label, probeHooked);
    shape(hooked, SliderHookLine(hook, label), TextSide::Label, probeHooked);
    const LabelRegionsSettings region;
    for (RegionButton button : {RegionButton::Left, RegionButton::Middle, RegionButton::Right})
        shape(regions, RegionLine(region, button, label), TextSide::Label, probeRegion);
    ShortcutsSettings shortcut;
    shape(shortcuts, ShortcutLine(shortcut, label), TextSide::Label, probeShortcut);
    shortcut.HookShortcut = 1;
    shape(shortcuts, ShortcutLine(shortcut, label), TextSide::Label, probeShortcut);
    TaskMainSettings named;
    named.TaskbarName = kLearnTaskbar;
    shape(removes, TaskbarRemoveLine(named), TextSide::Taskbar, probeRemove);
    // Without a name the line is addressed to another module: its key is that module's name.
    k_.unnamedRemoveKey =
        shape(removes, TaskbarRemoveLine(TaskMainSettings{}), TextSide::Taskbar, probeRemove).key;
    // shape has just added the unnamed line's key to fixedKeys; taking it out leaves it to
    // Classify's own test against unnamedRemoveKey.
    k_.fixedKeys.erase(k_.unnamedRemoveKey);
}

// The side's text from base, then with each box turned over (and each two boxes of a page).
void Learner::Sweep(FormSettings& base, TextSide side, const std::vector<FieldId>& boxes,
                    bool pairs) {
    std::vector<FieldMember> members = FieldMembers(base);
    const std::string desktop = side == TextSide::Label ? DesktopPrefix(base.ModuleType) : "";
    // flip writes 1 - value into the box, and each flip is undone right after its text is written,
    // so base is unchanged after the sweep.
    const auto flip = [&](FieldId box) {
        int& value = *std::get<int*>(members[static_cast<std::size_t>(box.index)]);
        value = 1 - value;
    };
    const std::string before = SideText(base, side);
    Take(before, side, desktop);
    std::vector<std::string> single;
    for (FieldId box : boxes) {
        flip(box);
        single.push_back(SideText(base, side));
        flip(box);
        Take(single.back(), side, desktop);
        Changed(before, single.back(), side, desktop, box.index);
    }
    if (!pairs) return;
    // The page is the part of a field's path before the first "."; only boxes of one page are
    // paired.
    const auto page = [](FieldId f) {
        const std::string& path = FieldPath(f);
        return std::string_view(path).substr(0, path.find('.'));
    };
    std::string both;  // its room used pair after pair
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            if (page(boxes[a]) != page(boxes[b])) continue;
            flip(boxes[a]);
            flip(boxes[b]);
            both = SideText(base, side, std::move(both));
            flip(boxes[a]);
            flip(boxes[b]);
            Take(both, side, desktop);
            // Compared with the text where only a is turned over, what both add is b's doing, and
            // the other way round.
            Changed(single[a], both, side, desktop, boxes[b].index);
            Changed(single[b], both, side, desktop, boxes[a].index);
        }
}

// A form to learn from: the boxes at their defaults (-1), all clear (0) or all set (1); filled,
// every text holds its own probe and every list a line of each shape its Add buttons make.
FormSettings Learner::Base(int boxes, bool filled) const {
    // -1 leaves each box at a new form's default. The probe is the field's own index, so
    // ProbeNumbers can tell from a written line which field wrote it. The two names get no probe,
    // so keys keep the learning names before them, and the lists get lines from the writers at
    // default settings.
    FormSettings base;
    std::vector<FieldMember> members = FieldMembers(base);
    for (int i = 0; i < FieldCount(); ++i) {
        const FieldId id{i};
        if (int* const* box = std::get_if<int*>(&members[static_cast<std::size_t>(i)])) {
            if (boxes >= 0) **box = boxes;
        } else if (filled && !IsList(id) && id != k_.labelName && id != k_.taskbarName) {
            *std::get<std::string*>(members[static_cast<std::size_t>(i)]) = NumberedProbe(i);
        }
    }
    const std::string label(kLearnLabel);
    base.labelMain.LabelName = label;
    base.taskMain.TaskbarName = kLearnTaskbar;
    if (filled) {
        const FormSettings defaults;
        base.labelHook.HookedLabels =
            LabelHookLine(defaults.labelHook, label) + SliderHookLine(defaults.labelHook, label);
        for (RegionButton button : {RegionButton::Left, RegionButton::Middle, RegionButton::Right})
            base.labelRegions.RegionLines += RegionLine(defaults.labelRegions, button, label);
        ShortcutsSettings shortcut = defaults.shortcuts;
        base.shortcuts.AddedShortcuts = ShortcutLine(shortcut, label) + "\r\n";
        shortcut.HookShortcut = 1;
        base.shortcuts.AddedShortcuts += ShortcutLine(shortcut, label) + "\r\n";
        base.taskMain.RemoveLines = TaskbarRemoveLine(base.taskMain);
    }
    return base;
}

ToolKeys Learner::Learn() {
    const int count = FieldCount();
    // fieldKeys gets one entry per field. The hook line, the default label text's first comment,
    // and the taskbar text's first line are taken before any Take, because Take compares lines
    // with the hook.
    k_.fieldKeys.resize(static_cast<std::size_t>(count));
    {
        FormSettings form;
        k_.labelName = *FindField(form, &form.labelMain.LabelName);
        k_.taskbarName = *FindField(form, &form.taskMain.TaskbarName);
        const std::string label = AssembleLabelText(form);
        for (std::string_view line : CrLfLines(label))
            if (line.starts_with(';')) {
                k_.modulesHook = line;
                break;
            }
        const std::string taskbar = AssembleTaskbarText(form);
        k_.taskbarStart = taskbar.substr(0, taskbar.find("\r\n"));
    }
    for (std::string_view type : kModuleTypeNames) {
        // Prefixes are kept lowered, each once; types without one add nothing.
        const std::string prefix = Lowered(DesktopPrefix(type));
        if (!prefix.empty() && std::find(k_.desktopPrefixes.begin(), k_.desktopPrefixes.end(),
                                         prefix) == k_.desktopPrefixes.end())
            k_.desktopPrefixes.push_back(prefix);
    }

    // Forms with the check boxes at their defaults, all clear and all set, each with the texts at
    // their defaults and with every text and list filled: then each form with one box turned over,
    // under every module type. What any of them writes is what the tool writes.
    std::vector<FieldId> labelBoxes, taskbarBoxes;
    for (int i = 0; i < count; ++i) {
        const FieldId id{i};
        // Only number fields are boxes here, grouped by the side their path names.
        if (!IsNumber(id)) continue;
        (OnTaskbarSide(id) ? taskbarBoxes : labelBoxes).push_back(id);
    }
    FormSettings richDefaults;
    for (int boxes : {-1, 0, 1})
        for (bool filled : {false, true}) {
            FormSettings base = Base(boxes, filled);
            filled_ = filled;
            // Default boxes with every text and list filled: the starting form for the second pass
            // below.
            if (boxes < 0 && filled) richDefaults = base;
            for (std::string_view type : kModuleTypeNames) {
                base.ModuleType = type;
                Sweep(base, TextSide::Label, labelBoxes, false);
            }
            // From the form with everything set, two taskbar boxes of a page at once as well: a
            // state's own box (its shadow, its solid colours) writes its state's keys only while
            // the state is used.
            Sweep(base, TextSide::Taskbar, taskbarBoxes, boxes == 1 && filled);
        }

    // A box that changed nothing needs other boxes set first (a state's Use box, the hover colours
    // of solid colours): the key finder names them; then the box is turned over once more.
    for (const std::vector<FieldId>* boxes : {&labelBoxes, &taskbarBoxes})
        for (FieldId box : *boxes) {
            if (!k_.fieldKeys[static_cast<std::size_t>(box.index)].empty()) continue;
            const TextSide side = boxes == &taskbarBoxes ? TextSide::Taskbar : TextSide::Label;
            KeyQuery query;
            query.field = box;
            query.conditions = true;
            query.sideBoxes = *boxes;
            const std::string& path = FieldPath(box);
            const std::string_view page = std::string_view(path).substr(0, path.find('.'));
            for (FieldId other : *boxes)
                if (FieldPath(other).starts_with(std::string(page) + "."))
                    query.ownBoxes.push_back(other);
            // The module type shapes the label's text only.
            const std::size_t types = side == TextSide::Label ? kModuleTypeNames.size() : 1;
            for (std::string_view type : std::span(kModuleTypeNames).first(types)) {
                FormSettings form = richDefaults;
                form.ModuleType = type;
                const KeyFound found = FindKey(form, side, query);
                if (!found.found) continue;
                // FindKey names the boxes to turn over first; the box itself is then written clear
                // and set, whatever its default.
                for (const auto& [flip, value] : found.boxes) SetValue(form, flip, 1 - value);
                std::vector<FieldMember> members = FieldMembers(form);
                int& value = *std::get<int*>(members[static_cast<std::size_t>(box.index)]);
                const std::string desktop = DesktopPrefix(form.ModuleType);
                value = 0;
                const std::string before = SideText(form, side);
                value = 1;
                const std::string after = SideText(form, side);
                filled_ = true;
                Take(after, side, desktop);
                Changed(before, after, side, desktop, box.index);
                // Each box that had to be turned over gets the keys found as well.
                for (const auto& [flip, unused] : found.boxes)
                    k_.fieldKeys[static_cast<std::size_t>(flip.index)].insert(
                        k_.fieldKeys[static_cast<std::size_t>(flip.index)].end(),
                        k_.fieldKeys[static_cast<std::size_t>(box.index)].begin(),
                        k_.fieldKeys[static_cast<std::size_t>(box.index)].end());
                // The first module type that yields keys ends the search for this box.
                if (!k_.fieldKeys[static_cast<std::size_t>(box.index)].empty()) break;
            }
        }

    Lists();
    // Keys gathered many times over the texts are sorted and made unique.
    for (std::vector<std::string>& keys : k_.fieldKeys) Unique(keys);
    std::sort(k_.commentShapes.begin(), k_.commentShapes.end());
    k_.commentShapes.erase(std::unique(k_.commentShapes.begin(), k_.commentShapes.end()),
                           k_.commentShapes.end());
    k_.omittedValues = {std::string(kOmittedSolidBevelSize), std::string(kOmittedButtonDirection)};
    // scopedStart marks the first byte of every fixed or desktop key, indexed as unsigned char so
    // bytes above 127 give no negative index.
    for (const KeySet* keys : {&k_.fixedKeys, &k_.desktopKeys})
        for (const std::string& key : *keys)
            if (!key.empty()) k_.scopedStart[static_cast<unsigned char>(key.front())] = true;
    return k_;
}

}  // namespace

const ToolKeys& Keys() {
    // Learnt on the first call only; a function-local static is initialised once even when several
    // threads call, and every later call shares the same keys.
    static const ToolKeys keys = Learner().Learn();
    return keys;
}

bool OnTaskbarSide(FieldId field) {
    return FieldPath(field).starts_with("Task");
}

bool IsList(FieldId field) {
    // A path without "." is taken whole, since rfind's npos plus one wraps to 0.
    const std::string& path = FieldPath(field);
    return IsListField(std::string_view(path).substr(path.rfind('.') + 1));
}

// ---- What a line is ----------------------------------------------------------------------------

std::string_view Classifier::Title(std::string_view line) {
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    // Trailing blanks are dropped before SectionTitle reads the line.
    return SectionTitle(line);
}

bool IsToolComment(std::string_view trimmed, const ToolKeys& keys) {
    // A shape matches only with at least one byte between its parts: for ("; a ", " b"), "; a 5 b"
    // is a tool comment, "; a  b" is not.
    if (keys.toolComments.contains(trimmed)) return true;
    for (const auto& [before, after] : keys.commentShapes)
        if (trimmed.size() > before.size() + after.size() && trimmed.starts_with(before) &&
            trimmed.ends_with(after))
            return true;
    return false;
}

bool ClassifyWithoutNames(std::string_view line, const ToolKeys& keys, LineClass& c,
                          std::string_view& key) {
    // Settles the lines whose kind needs no name: blank lines (claimable), the hook line, the
    // taskbar's first line, and other comments, which are claimable only when the tool writes
    // them. A first token longer than kLongestKey is Foreign. true means c is final; false hands
    // back the first token in key, with keyAt and keyEnd set.
    c = LineClass{};
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    c.keyAt = at;
    if (at == line.size()) {
        c.kind = Kind::Empty;
        c.claimable = true;
        return true;
    }
    const std::string_view s = line.substr(at);
    if (s.front() == ';') {
        const std::string_view t = TrimBlanks(s);
        if (t == keys.modulesHook) {
            c.kind = Kind::ModulesHook;
        } else if (t == keys.taskbarStart) {
            c.kind = Kind::TaskbarStart;
        } else {
            const bool tool = IsToolComment(t, keys);
            c.kind = tool ? Kind::ToolComment : Kind::OtherComment;
            c.claimable = tool;
        }
        return true;
    }
    key = FirstToken(s);
    c.keyEnd = at + key.size();
    if (key.size() > kLongestKey) {
        c.kind = Kind::Foreign;
        return true;
    }
    return false;
}

bool ClassifyNameLine(std::string_view low, std::string_view afterKey, LineClass& c,
                      std::string_view& name) {
    // Compared lowered, so "*LABEL" counts too; the owner's name is the value without its comment.
    const bool label = low == "*label";
    if (!label && low != "*dockline") return false;
    name = ValuePart(afterKey);
    c.kind = name.size() > kLongestKey ? Kind::Foreign
             : label                   ? Kind::StarLabel
                                       : Kind::StarDockline;
    return true;
}

LineClass Classifier::Classify(std::string_view line) const {
    LineClass c;
    std::string_view token;
    if (ClassifyWithoutNames(line, keys_, c, token)) return c;
    const std::size_t at = c.keyAt;
    const std::string_view s = line.substr(at);
    // suffixAfter rewrites suffixBuffer on each call, so its result is used before the next call.
    KeyBuffer lowBuffer, suffixBuffer;
    const std::string_view low = LowerInto(token, lowBuffer);
    // Gives the rest of the token after a name, lowered, and sets keyEnd to the token's end.
    const auto suffixAfter = [&](std::size_t nameEnd, std::size_t& keyEnd) {
        std::size_t end = nameEnd;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        keyEnd = end;
        return LowerInto(line.substr(nameEnd, end - nameEnd), suffixBuffer);
    };
    NameSet::Prefix found[16];
    if (std::string_view name; ClassifyNameLine(low, s.substr(token.size()), c, name)) {
        if (c.kind != Kind::Foreign)
            c.owner = (c.kind == Kind::StarLabel ? labels_ : taskbars_).Find(name);
        return c;
    }
    // A star line that is not a name line is a fixed key or a label's list line. Names after the
    // "*" are tried longest first, and the first whose rest is a list suffix the tool writes wins.
    // Otherwise the longest name owns the line, built with false where a match has true; with no
    // name, the line is Foreign.
    if (s.front() == '*') {
        if (keys_.IsFixed(low)) {
            c.kind = Kind::LabelScoped;
            return c;
        }
        const std::size_t n = labels_.Prefixes(s.substr(1), found);
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t keyEnd = 0;
            if (keys_.labelListSuffixes.contains(suffixAfter(at + 1 + found[i].length, keyEnd))) {
                c = {Kind::LabelLine,          found[i].index, true, false, at,
                     at + 1 + found[i].length, keyEnd};
                return c;
            }
        }
        if (n > 0) {
            std::size_t keyEnd = 0;
            suffixAfter(at + 1 + found[0].length, keyEnd);
            c = {Kind::LabelLine,          found[0].index, false, false, at,
                 at + 1 + found[0].length, keyEnd};
            return c;
        }
        c.kind = Kind::Foreign;
        return c;
    }
    // Fixed and desktop keys are tested before names, so a label whose name begins a fixed key
    // does not take that key's lines.
    if (keys_.IsFixed(low)) {
        c.kind = Kind::LabelScoped;
        c.claimable = keys_.claimableKeys.contains(low);
        return c;
    }
    if (keys_.IsDesktop(low)) {
        c.kind = Kind::LabelScoped;
        return c;
    }
    // A known label suffix wins over a known taskbar suffix, and any known suffix wins over the
    // fallbacks below. Example: with labels "Clock" and "ClockBig", "ClockBigWidth" tries ClockBig
    // first, and if "width" is a suffix the tool writes, the line is ClockBig's.
    const std::size_t labels = labels_.Prefixes(s, found);
    for (std::size_t i = 0; i < labels; ++i) {
        std::size_t keyEnd = 0;
        if (keys_.labelSuffixes.contains(suffixAfter(at + found[i].length, keyEnd))) {
            c = {Kind::LabelLine, found[i].index, true, false, at, at + found[i].length, keyEnd};
            return c;
        }
    }
    // Copied out because found is reused for the taskbars' prefixes.
    const NameSet::Prefix longestLabel = labels > 0 ? found[0] : NameSet::Prefix{-1, 0};
    const std::size_t taskbars = taskbars_.Prefixes(s, found);
    for (std::size_t i = 0; i < taskbars; ++i) {
        std::size_t keyEnd = 0;
        if (keys_.taskbarSuffixes.contains(suffixAfter(at + found[i].length, keyEnd))) {
            c = {Kind::TaskbarLine, found[i].index, true, false, at, at + found[i].length, keyEnd};
            return c;
        }
    }
    // The unnamed taskbar's remove key has no name before it.
    if (low == keys_.unnamedRemoveKey) {
        c.kind = Kind::TaskbarScoped;
        return c;
    }
    if (longestLabel.index >= 0) {
        std::size_t keyEnd = 0;
        suffixAfter(at + longestLabel.length, keyEnd);
        c = {Kind::LabelLine, longestLabel.index, false, false, at, at + longestLabel.length,
             keyEnd};
        return c;
    }
    if (taskbars > 0) {
        std::size_t keyEnd = 0;
        suffixAfter(at + found[0].length, keyEnd);
        c = {Kind::TaskbarLine, found[0].index, false, false, at, at + found[0].length, keyEnd};
        return c;
    }
    c.kind = Kind::Foreign;
    return c;
}

std::string Classifier::Key(std::string_view line, const LineClass& c) const {
    // Matches the keys KeyOfBuilt learnt. With a label named Clock, "ClockWidth 5" gives "@width"
    // and "*ClockHook x" gives "*@hook". Scoped and foreign lines give their whole first token
    // lowered, and comments and empty lines give an empty key.
    switch (c.kind) {
        case Kind::StarLabel:
            return "*label";
        case Kind::StarDockline:
            return "*dockline";
        case Kind::LabelLine:
            return (line[c.keyAt] == '*' ? "*@" : "@") +
                   Lowered(line.substr(c.nameEnd, c.keyEnd - c.nameEnd));
        case Kind::TaskbarLine:
            return "@" + Lowered(line.substr(c.nameEnd, c.keyEnd - c.nameEnd));
        case Kind::LabelScoped:
        case Kind::TaskbarScoped:
        case Kind::Foreign:
            return Lowered(line.substr(c.keyAt, c.keyEnd - c.keyAt));
        default:
            return {};
    }
}

}  // namespace config_read
