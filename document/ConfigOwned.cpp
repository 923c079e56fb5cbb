#include "document/ConfigImport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>

#include "document/ConfigBlocks.h"
#include "document/ConfigScan.h"

using namespace config_read;

// The lines an update replaces: by the walk over every name, or in one pass.
namespace {

// Whether a line is owned by the label (index labelIndex) or the taskbar (taskbarIndex) of an
// update, and when so, added to result.
void TakeOwned(const Walked& w, int labelIndex, int taskbarIndex, bool unnamed,
               OwnedLines& result) {
    const Kind k = w.c.kind;
    const bool inLabel = w.block.side == Side::Label && w.block.owner == labelIndex;
    const bool inTaskbar = w.block.side == Side::Taskbar && w.block.owner == taskbarIndex;
    bool owned = false;
    if (labelIndex >= 0)
        owned = (k == Kind::StarLabel && w.c.owner == labelIndex) ||
                (k == Kind::LabelLine && w.c.owner == labelIndex && w.c.known) ||
                (inLabel && (k == Kind::Empty || k == Kind::ToolComment || k == Kind::ModulesHook ||
                             k == Kind::LabelScoped));
    if (!owned && taskbarIndex >= 0)
        owned = (k == Kind::StarDockline && w.c.owner == taskbarIndex) ||
                (k == Kind::TaskbarLine && w.c.owner == taskbarIndex && w.c.known) ||
                (inTaskbar && (k == Kind::Empty || k == Kind::ToolComment ||
                               k == Kind::TaskbarStart || (k == Kind::TaskbarScoped && unnamed)));
    if (!owned) return;
    if (!result.ranges.empty() &&
        result.ranges.back().offset + result.ranges.back().size == w.offset)
        result.ranges.back().size += w.size;
    else
        result.ranges.push_back({w.offset, w.size});
    result.lines.push_back({w.number, std::string(w.text)});
}

bool StartsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// The lines one label owns, in one pass over the file that keeps no name but the label's.
//
// Whose a line is depends on every name in the file: a line "ClockHoverX" is ClockHover's when
// the file names a label ClockHover anywhere, else Clock's. The full walk therefore learns the
// names first, in a pass of its own, and keeps them all. This finder instead looks closely only
// at the stretches where the label's block can be: from a ";Modules Hook" line or a line that
// starts with the label's name, until a block of some other name goes on; lines elsewhere are
// only told apart by the little the block walk needs of them (whether they may still join the
// next block). Within a stretch it walks the lines as the full walk does. It answers only when it
// can prove that names elsewhere in the file change nothing:
// - no "*Label" line names a longer name starting with the label's, and no key that starts with
//   the label's name could make one up (each is one of the label's own keys after its "*Label"
//   line, or no split of it leaves a longer name before one of the tool's keys);
// - a key of the label that the tool does not write could not be a shorter label's or a
//   taskbar's key;
// - a line that could be some other label's or taskbar's, or no one's, does not stand where the
//   label's block, or a block that may become the label's, goes on;
// - no queue of lines waiting for their block grew long enough to be cut short.
// Otherwise (Take or Finish gives false) the full walk answers.
class OwnedFinder {
  public:
    static constexpr int kOwn = 0;    // the label's index
    static constexpr int kOther = 1;  // any other label's or taskbar's, whoever it is

    // extensions: the longer names starting with the label's that "*Label" lines name, lowered.
    OwnedFinder(std::string_view label, std::vector<std::string> extensions, OwnedLines& result)
        : keys_(Keys()),
          label_(label),
          extensions_(std::move(extensions)),
          result_(result),
          suffixes_(keys_.labelSuffixes),
          listSuffixes_(keys_.labelListSuffixes),
          taskbarSuffixes_(keys_.taskbarSuffixes),
          claimable_(keys_.claimableKeys) {
        for (const std::string& key : claimable_) {
            shortestClaimable_ = std::min(shortestClaimable_, key.size());
            longestClaimable_ = std::max(longestClaimable_, key.size());
            if (key.empty()) continue;
            const char first = key.front();
            claimableStart_[static_cast<unsigned char>(first)] = true;
            if (first >= 'a' && first <= 'z')
                claimableStart_[static_cast<unsigned char>(first - 'a' + 'A')] = true;
        }
        mayMatter_ = claimableStart_;
        const char first = label_.empty() ? ';' : label_.front();
        for (const char c : {' ', '\t', ';', '*', Lower(first), Upper(first)})
            mayMatter_[static_cast<unsigned char>(c)] = true;
        docklines_.insert(Lowered(UnnamedTaskbar()));
        // Longest first, as a line's names are tried.
        std::sort(extensions_.begin(), extensions_.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    }

    // The longer names starting with the label's that "*Label" lines name and that were not
    // known at the start: the pass must be made again knowing them.
    const std::vector<std::string>& NewExtensions() const { return newExtensions_; }

    // false: the answer depends on names elsewhere in the file.
    bool Take(const Line& line) {
        if (failed_) return false;
        if (!(walker_ ? Active(line) : Quiet(line))) failed_ = true;
        return !failed_;
    }

    // Whether Take would do nothing with the line: no stretch goes on and no run waits, and the
    // line neither starts a stretch, nor may join one, nor names a label or a taskbar. Most lines,
    // the keys of other names, go by so.
    bool GoesBy(std::string_view text) const {
        if (failed_) return true;
        if (walker_ || headerWaiting_ || !waiting_.empty() || text.empty()) return false;
        const char first = text.front();
        if (!mayMatter_[static_cast<unsigned char>(first)]) return true;
        if (first == '*')
            return !HasLabelAt(text, 1) && !WordIs(text, "*label") && !WordIs(text, "*dockline");
        if (IsBlank(first) || first == ';' || claimableStart_[static_cast<unsigned char>(first)])
            return false;
        return !HasLabelAt(text, 0);
    }

    bool Finish() {
        if (failed_ || !newExtensions_.empty()) return false;
        if (walker_) {
            walker_->Finish();
            if (walker_->Crowded()) return false;
        }
        // The label's keys that the tool does not write: a taskbar's when a taskbar's name and
        // one of its keys make them up.
        for (const std::string& s : unknownKeys_)
            for (const std::string& name : docklines_)
                if (StartsNoCase(s, name)) {
                    KeyBuffer buffer;
                    const std::string_view key =
                        LowerInto(FirstToken(std::string_view(s).substr(name.size())), buffer);
                    if (taskbarSuffixes_.contains(key)) return false;
                }
        return true;
    }

  private:
    // Lines of the run that a block starting after them may still claim: held back.
    bool Wait(const Line& line) {
        waiting_.push_back(line);
        waitingText_.append(line.text);
        // A run the full walk would cut short, as its queue is full.
        return waiting_.size() < kMostWaiting && waitingText_.size() < kMostWaitingBytes;
    }
    void Settle() {
        waiting_.clear();
        waitingText_.clear();
        headerWaiting_ = false;
    }

    // Outside the stretches: which lines start one, which may join the next block.
    bool Quiet(const Line& line) {
        const std::string_view text = line.text;
        std::size_t at = 0;
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (at == text.size()) return Wait(line);
        const std::string_view s = text.substr(at);
        if (s.front() == ';') {
            const std::string_view t = TrimBlanks(s);
            if (t == keys_.modulesHook) {
                if (headerWaiting_) return Activate(line);
                // A block whose owner its next lines name: the label's, or another's.
                headerWaiting_ = true;
                return Wait(line);
            }
            if (t != keys_.taskbarStart && IsToolComment(t)) return Wait(line);
            if (headerWaiting_) return Activate(line);
            Settle();
            return true;
        }
        if (headerWaiting_) {
            // Another label's "*Label" line takes the block, and what waits with it.
            if (WordIs(s, "*label") && !HasLabelAt(s, 1)) {
                const std::string_view name = ValuePart(s.substr(6));
                if (!name.empty() && name.size() <= kLongestKey && !EqualNoCase(name, label_)) {
                    if (!NoteName(true, name)) return false;
                    Settle();
                    return true;
                }
            }
            return Activate(line);
        }
        if (s.front() == '*') {
            if (HasLabelAt(s, 1)) return Activate(line);
            const bool label = WordIs(s, "*label");
            if (label || WordIs(s, "*dockline")) {
                const std::string_view name = ValuePart(s.substr(label ? 6 : 9));
                if (label && EqualNoCase(name, label_)) return Activate(line);
                if (!NoteName(label, name)) return false;
            }
            Settle();
            return true;
        }
        if (HasLabelAt(s, 0)) return Activate(line);
        if (claimableStart_[static_cast<unsigned char>(s.front())]) {
            const std::string_view token = FirstToken(s);
            KeyBuffer buffer;
            if (token.size() >= shortestClaimable_ && token.size() <= longestClaimable_ &&
                claimable_.contains(LowerInto(token, buffer)))
                return Wait(line);
        }
        Settle();
        return true;
    }

    // Whether the label's name stands in s at at, in any letter case.
    bool HasLabelAt(std::string_view s, std::size_t at) const {
        const std::size_t n = label_.size();
        return s.size() >= at + n && Lower(s[at]) == Lower(label_.front()) &&
               Lower(s[at + n - 1]) == Lower(label_.back()) && EqualNoCase(s.substr(at, n), label_);
    }
    // Whether s's first word is word (lower case), in any letter case.
    static bool WordIs(std::string_view s, std::string_view word) {
        return s.size() >= word.size() && (s.size() == word.size() || IsBlank(s[word.size()])) &&
               EqualNoCase(s.substr(0, word.size()), word);
    }

    // A stretch starts: the lines held back, then this one, go to a walk.
    bool Activate(const Line& line) {
        walker_.emplace(nullptr,
                        [this](const Walked& w) { TakeOwned(w, kOwn, -1, false, result_); });
        std::size_t at = 0;
        for (Line& held : waiting_) {
            held.text = std::string_view(waitingText_).substr(at, held.text.size());
            at += held.text.size();
            if (!Walk(held)) return false;
        }
        Settle();
        return Walk(line);
    }

    bool Active(const Line& line) {
        if (!Walk(line)) return false;
        // The stretch ends once no line waits but a run that may join the next block, and the
        // lines go on no block that is or may become the label's.
        if (walker_->OnlyTailWaits() && !walker_->InOpenOrOwnBlock(kOwn)) {
            std::vector<std::pair<Line, std::string>> tail = walker_->TakeTail();
            walker_.reset();
            for (auto& [held, text] : tail) {
                held.text = text;
                if (!Wait(held)) return false;
            }
        }
        return true;
    }

    bool Walk(const Line& line) {
        bool uncertain = false;
        std::optional<LineClass> c = Classify(line.text, uncertain);
        if (!c) return false;
        if (uncertain) {
            // Some other label's or taskbar's line, or no one's: all the same to the label
            // unless its block, or one that may become its, goes on here.
            if (walker_->InOpenOrOwnBlock(kOwn)) return false;
            c->kind = Kind::LabelLine;
            c->owner = kOther;
            c->known = false;
        }
        walker_->Take(line, *c);
        return !walker_->Crowded();
    }

    // What Classifier::Classify gives, where the label's name alone decides it; uncertain set
    // where other names would.
    std::optional<LineClass> Classify(std::string_view line, bool& uncertain) {
        LineClass c;
        std::string_view token;
        if (ClassifyWithoutNames(line, keys_, c, token)) return c;
        const std::size_t at = c.keyAt;
        const std::string_view s = line.substr(at);
        KeyBuffer buffer;
        const std::string_view low = LowerInto(token, buffer);
        if (std::string_view name; ClassifyNameLine(low, s.substr(token.size()), c, name)) {
            if (c.kind == Kind::Foreign) return c;
            const bool label = c.kind == Kind::StarLabel;
            if (!NoteName(label, name)) return std::nullopt;
            c.owner = name.empty() ? -1 : label && EqualNoCase(name, label_) ? kOwn : kOther;
            return c;
        }
        if (s.front() == '*') {
            if (keys_.IsFixed(low)) {
                c.kind = Kind::LabelScoped;
                return c;
            }
            if (StartsNoCase(s.substr(1), label_))
                return OwnLine(line, c, at + 1 + label_.size(), true, low);
            uncertain = true;
            return c;
        }
        if (keys_.IsFixed(low)) {
            c.kind = Kind::LabelScoped;
            c.claimable = claimable_.contains(low);
            return c;
        }
        if (keys_.IsDesktop(low)) {
            c.kind = Kind::LabelScoped;
            return c;
        }
        if (StartsNoCase(s, label_)) return OwnLine(line, c, at + label_.size(), false, low);
        uncertain = true;
        return c;
    }

    // A line that starts with the label's name (after "*" for a list line).
    std::optional<LineClass> OwnLine(std::string_view line, LineClass c, std::size_t nameEnd,
                                     bool list, std::string_view low) {
        const KeySet& known = list ? listSuffixes_ : suffixes_;
        const auto keyAfter = [&](std::size_t from, std::size_t& end) {
            end = from;
            while (end < line.size() && !IsBlank(line[end])) ++end;
            return line.substr(from, end - from);
        };
        std::size_t keyEnd = 0;
        KeyBuffer buffer;
        const bool isKnown = known.contains(LowerInto(keyAfter(nameEnd, keyEnd), buffer));
        if (!list && !NoLongerName(low, isKnown)) return std::nullopt;
        // A longer label's line, when one of the tool's keys follows its name.
        const std::size_t nameAt = nameEnd - label_.size();
        const std::string_view named = line.substr(nameAt);
        int longer = -1;
        for (std::size_t i = 0; i < extensions_.size(); ++i) {
            if (!StartsNoCase(named, extensions_[i])) continue;
            if (longer < 0) longer = static_cast<int>(i);
            std::size_t end = 0;
            if (known.contains(LowerInto(keyAfter(nameAt + extensions_[i].size(), end), buffer))) {
                c.kind = Kind::LabelLine;
                c.owner = kOther;
                c.known = true;
                return c;
            }
        }
        c.kind = Kind::LabelLine;
        c.owner = kOwn;
        c.nameEnd = nameEnd;
        c.keyEnd = keyEnd;
        c.known = isKnown;
        if (isKnown) return c;
        // A shorter name with one of the tool's keys after it would take the line.
        for (std::size_t length = 1; length < label_.size(); ++length) {
            std::size_t end = 0;
            if (known.contains(LowerInto(keyAfter(nameAt + length, end), buffer)))
                return std::nullopt;
        }
        // Else the longest name takes it.
        if (longer >= 0) c.owner = kOther;
        if (list) return c;
        // So would a taskbar's name with one of its keys after it: checked at the end, against
        // every taskbar the file names.
        if (unknownKeys_.size() >= kMostUnknownKeys) return std::nullopt;
        unknownKeys_.emplace_back(
            line.substr(nameAt, std::min<std::size_t>(line.size() - nameAt, 4 * kLongestKey)));
        if (low == keys_.unnamedRemoveKey) {
            c = LineClass{};
            c.kind = Kind::TaskbarScoped;
            c.keyAt = nameAt;
            c.keyEnd = nameAt + low.size();
        }
        return c;
    }

    // Whether the key low (lowered, starting with the label's name) could make up a longer name
    // starting with the label's, as the scan of names takes keys.
    bool NoLongerName(std::string_view low, bool knownAfterLabel) const {
        if (!StartsNoCase(low, label_)) return true;
        // A key of a label named by a "*Label" line before it is taken as that label's.
        if (starSeen_ && knownAfterLabel) return true;
        for (std::size_t length = label_.size() + 1; length < low.size(); ++length) {
            if (!suffixes_.contains(low.substr(length))) continue;
            const std::string_view name = low.substr(0, length);
            if (IsExtension(name)) continue;  // a label anyway
            if (std::none_of(keys_.desktopPrefixes.begin(), keys_.desktopPrefixes.end(),
                             [name](const std::string& p) { return name.starts_with(p); }))
                return false;
        }
        return true;
    }

    // A "*Label" or "*Dockline" line's name: false when it names a longer label that starts with
    // the label's name.
    bool NoteName(bool label, std::string_view name) {
        if (name.empty() || name.size() > kLongestKey) return true;
        if (label) {
            if (EqualNoCase(name, label_)) starSeen_ = true;
            if (name.size() == label_.size() || !StartsNoCase(name, label_) || IsExtension(name))
                return true;
            // Lines before this one may have been taken for the label's: the pass goes on only to
            // learn the rest of such names.
            if (newExtensions_.size() >= kMostExtensions) return false;
            newExtensions_.push_back(Lowered(name));
            return true;
        }
        if (docklines_.size() >= kMostTaskbars) return false;
        docklines_.insert(Lowered(name));
        return true;
    }

    bool IsExtension(std::string_view name) const {
        return std::any_of(extensions_.begin(), extensions_.end(),
                           [name](const std::string& e) { return EqualNoCase(e, name); });
    }

    bool IsToolComment(std::string_view t) const { return config_read::IsToolComment(t, keys_); }

    // Below the full walk's queue limits (BlockWalker::kQueueLines, kQueueBytes).
    static constexpr std::size_t kMostWaiting = 4000;
    static constexpr std::size_t kMostWaitingBytes = 15u << 20;
    static constexpr std::size_t kMostUnknownKeys = 1000;
    static constexpr std::size_t kMostTaskbars = 1000;
    static constexpr std::size_t kMostExtensions = 64;

    const ToolKeys& keys_;
    std::string_view label_;
    std::vector<std::string> extensions_;
    std::vector<std::string> newExtensions_;
    OwnedLines& result_;
    const KeySet &suffixes_, &listSuffixes_, &taskbarSuffixes_, &claimable_;
    std::size_t shortestClaimable_ = SIZE_MAX, longestClaimable_ = 0;
    std::array<bool, 256> claimableStart_{};  // the bytes a switch can start with
    std::array<bool, 256> mayMatter_{};  // the first bytes of the lines GoesBy looks at closely
    std::optional<BlockWalker> walker_;
    std::vector<Line> waiting_;  // their texts one after another in waitingText_
    std::string waitingText_;
    bool headerWaiting_ = false;                 // a ";Modules Hook" line waits, with no owner yet
    bool starSeen_ = false;                      // a "*Label" line named the label
    std::unordered_set<std::string> docklines_;  // the taskbars' names, lowered
    std::vector<std::string> unknownKeys_;  // the label's lines with a key the tool does not write
    bool failed_ = false;
};

// The full walk: every name of the file first, then the lines.
OwnedLines FindOwnedByNames(const LineSource& source, std::string_view label,
                            std::string_view taskbar) {
    OwnedLines result;
    Scanned names = Scan(source);
    if (!names.overview.read) {
        result.problem = names.overview.problem;
        return result;
    }
    const int labelIndex = label.empty() ? -1 : names.labels.Add(label);
    const int taskbarIndex = taskbar.empty() ? -1 : names.taskbars.Add(taskbar);
    const bool unnamed = taskbarIndex >= 0 && EqualNoCase(taskbar, UnnamedTaskbar());
    const std::string problem = Walk(source, names, [&](const Walked& w) {
        TakeOwned(w, labelIndex, taskbarIndex, unnamed, result);
    });
    if (!problem.empty()) {
        result = {};
        result.problem = problem;
        return result;
    }
    result.read = true;
    return result;
}

// None when the names elsewhere may change the answer.
// A "*Label" line that names a longer name starting with the label's makes the pass start again,
// once, knowing that name from the start.
// What the one pass reads: its lines go to the finder, which may let most of them go by unseen.
struct FinderLines {
    OwnedFinder& finder;
    void operator()(const Line& line) { finder.Take(line); }
    bool GoesBy(std::string_view text) const { return finder.GoesBy(text); }
};
// Reads every line into the finder; the problem when the lines cannot be read.
using OnePassSource = std::function<std::string(FinderLines&)>;

OnePassSource OnePassText(std::string_view text) {
    return [text](FinderLines& lines) { return ForEachTextLineOf(text, lines); };
}

OnePassSource OnePassFile(const std::string& path) {
    return [path](FinderLines& lines) { return ForEachFileLineOf(path, lines); };
}

std::optional<OwnedLines> FindOwnedInOnePass(const OnePassSource& source, std::string_view label) {
    std::vector<std::string> extensions;
    for (int pass = 0; pass < 2; ++pass) {
        OwnedLines result;
        OwnedFinder finder(label, extensions, result);
        FinderLines lines{finder};
        const std::string problem = source(lines);
        if (!problem.empty()) {
            result = {};
            result.problem = problem;
            return result;
        }
        if (finder.Finish()) {
            result.read = true;
            return result;
        }
        if (finder.NewExtensions().empty()) return std::nullopt;
        extensions.insert(extensions.end(), finder.NewExtensions().begin(),
                          finder.NewExtensions().end());
    }
    return std::nullopt;
}

OwnedLines FindOwned(const LineSource& source, const OnePassSource& onePass, std::string_view label,
                     std::string_view taskbar) {
    // One label alone: in one pass when the names elsewhere change nothing.
    if (!label.empty() && taskbar.empty())
        if (std::optional<OwnedLines> found = FindOwnedInOnePass(onePass, label))
            return std::move(*found);
    return FindOwnedByNames(source, label, taskbar);
}

}  // namespace

OwnedLines FindOwnedLines(std::string_view text, std::string_view label, std::string_view taskbar) {
    return FindOwned(TextSource(text), OnePassText(text), label, taskbar);
}

OwnedLines FindOwnedLinesInFile(const std::string& path, std::string_view label,
                                std::string_view taskbar) {
    return FindOwned(FileSource(path), OnePassFile(path), label, taskbar);
}

namespace config_read {

OwnedLines FindOwnedLinesByNames(std::string_view text, std::string_view label,
                                 std::string_view taskbar) {
    return FindOwnedByNames(TextSource(text), label, taskbar);
}

std::optional<OwnedLines> FindOwnedLinesInOnePass(std::string_view text, std::string_view label) {
    return FindOwnedInOnePass(OnePassText(text), label);
}

}  // namespace config_read
