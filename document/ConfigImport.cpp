#include "document/ConfigImport.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "document/ConfigLines.h"
#include "document/FormFields.h"
#include "document/KeyFinder.h"
#include "document/LabelDocument.h"
#include "document/TaskbarDocument.h"

using namespace config_read;

namespace {

constexpr std::array<std::string_view, 5> kModuleTypes{"Tessel", "TesselLight",
                                                       "TesselLight+Plinth", "Plinth", "Dockline"};

// The lines of a text or a file; the problem when they cannot be read.
using LineSource = std::function<std::string(const std::function<void(const Line&)>&)>;

LineSource TextSource(std::string_view text) {
    return [text](const std::function<void(const Line&)>& each) -> std::string {
        if (text.find('\0') != std::string_view::npos) return std::string(kNotText);
        ForEachLine(text, each);
        return {};
    };
}

LineSource FileSource(const std::string& path) {
    return [path](const std::function<void(const Line&)>& each) {
        return ForEachFileLine(path, each);
    };
}

// The name that a line of the tool's own default taskbar carries.
std::string UnnamedTaskbar() {
    return TaskbarPrefix(TaskMainSettings{});
}

// ---- Scanning: the labels and taskbars a file names --------------------------------------------

struct Scanned {
    ConfigOverview overview;
    NameSet labels;    // in the overview's order
    NameSet taskbars;  // likewise, then the unnamed taskbar's prefix
};

// One pass; what it keeps grows with the names found, not with the file: a key of a name already
// known is counted at once, and only a key that could belong to more than one unknown name
// ("ClockHoverImage": Clock or ClockHover) waits for the end.
class Scanner {
  public:
    Scanner() : keys_(Keys()) {
        for (const std::string& suffix : keys_.labelSuffixes)
            suffixes_.Add(std::string(suffix.rbegin(), suffix.rend()));
        taskbars_.Add(UnnamedTaskbar());
        taskbarLine_.push_back(0);
    }

    void Take(const Line& line) {
        const std::string_view s = SkipBlanks(line.text);
        if (s.empty() || s.front() == ';') return;
        const std::string_view token = FirstToken(s);
        if (token.size() > kLongestKey) return;
        KeyBuffer lowBuffer, keyBuffer;
        const std::string_view low = LowerInto(token, lowBuffer);
        if (s.front() == '*') {
            const bool label = low == "*label";
            if (!label && low != "*dockline") return;
            const std::string_view name = ValuePart(s.substr(token.size()));
            if (name.empty() || name.size() > kLongestKey) return;
            NameSet& names = label ? starLabels_ : taskbars_;
            std::vector<std::uint64_t>& lines = label ? starLine_ : taskbarLine_;
            const int index = names.Add(name);
            if (index == static_cast<int>(lines.size())) lines.push_back(line.number);
            // The unnamed taskbar's prefix named by a line of its own is a taskbar like any.
            if (!label && lines[static_cast<std::size_t>(index)] == 0)
                lines[static_cast<std::size_t>(index)] = line.number;
            return;
        }
        if (keys_.IsFixed(low) || keys_.IsDesktop(low)) return;
        // A key of a label named by a "*Label" line needs no more thought.
        NameSet::Prefix found[16];
        const std::size_t n = starLabels_.Prefixes(s, found);
        for (std::size_t i = 0; i < n; ++i)
            if (keys_.labelSuffixes.contains(
                    LowerInto(FirstToken(s.substr(found[i].length)), keyBuffer)))
                return;
        if (IsTaskbarKey(low)) return;
        const std::vector<std::size_t> names = Splits(low);
        if (names.empty()) return;
        for (std::size_t length : names)
            if (const auto named = keyNames_.find(low.substr(0, length));
                named != keyNames_.end()) {
                named->second.Count(low);
                return;
            }
        if (names.size() == 1) {
            keyNames_.try_emplace(
                std::string(low.substr(0, names.front())),
                Named{std::string(token.substr(0, names.front())), line.number, std::string(low)});
            return;
        }
        pending_.try_emplace(std::string(low),
                             Named{std::string(token), line.number, std::string(low)});
    }

    Scanned Finish() {
        Scanned result;
        for (int i = 0; i < taskbars_.Size(); ++i)
            std::erase_if(keyNames_, [&](const auto& named) {
                return EqualNoCase(named.first, taskbars_.Name(i));
            });
        // The keys that could belong to more than one name: to the longest name known by now,
        // else to the shortest (the longest of the tool's keys), in the order of the file.
        std::vector<std::pair<std::string, Named>> pending(pending_.begin(), pending_.end());
        pending_.clear();
        std::sort(pending.begin(), pending.end(),
                  [](const auto& a, const auto& b) { return a.second.line < b.second.line; });
        for (const auto& [low, key] : pending) {
            if (IsTaskbarKey(low)) continue;
            const std::vector<std::size_t> names = Splits(low);
            if (names.empty()) continue;
            bool known = false;
            for (std::size_t length : names) {
                const std::string name = low.substr(0, length);
                const int star = starLabels_.Find(name);
                if (star >= 0) {
                    std::uint64_t& first = starLine_[static_cast<std::size_t>(star)];
                    first = std::min(first, key.line);
                } else if (const auto named = keyNames_.find(name); named != keyNames_.end()) {
                    named->second.line = std::min(named->second.line, key.line);
                    named->second.Count(low);
                } else {
                    continue;
                }
                known = true;
                break;
            }
            if (!known)
                keyNames_.try_emplace(low.substr(0, names.back()),
                                      Named{key.spelled.substr(0, names.back()), key.line, low});
        }
        // A name seen in one key only is not taken for a label: every label the tool writes has
        // several keys, and a foreign key that merely ends like one of the tool's ("ClockOwnKey":
        // "ClockOwnKe" and Y) would make one up.
        std::erase_if(keyNames_, [](const auto& named) { return !named.second.several; });

        std::vector<FoundName> labels;
        for (int i = 0; i < starLabels_.Size(); ++i)
            labels.push_back({starLabels_.Name(i), starLine_[static_cast<std::size_t>(i)]});
        for (auto& [low, named] : keyNames_) labels.push_back({named.spelled, named.line});
        keyNames_.clear();
        std::stable_sort(labels.begin(), labels.end(),
                         [](const FoundName& a, const FoundName& b) { return a.line < b.line; });
        for (FoundName& label : labels) {
            result.labels.Add(label.name);
            result.overview.labels.push_back(std::move(label));
        }
        for (int i = 0; i < taskbars_.Size(); ++i) {
            const std::uint64_t line = taskbarLine_[static_cast<std::size_t>(i)];
            if (line == 0) continue;  // the unnamed taskbar's prefix, which no line named
            result.overview.taskbars.push_back({taskbars_.Name(i), line});
            result.taskbars.Add(taskbars_.Name(i));
        }
        result.taskbars.Add(UnnamedTaskbar());
        result.overview.read = true;
        return result;
    }

  private:
    struct Named {
        std::string spelled;
        std::uint64_t line;
        std::string firstKey;  // lowered
        bool several = false;  // a second, different key was seen
        void Count(std::string_view key) { several = several || key != firstKey; }
    };

    // The lengths of the names a lowered key may start with, longest first: each leaves one of
    // the tool's label keys after it. The desktop module's keys are no label's.
    std::vector<std::size_t> Splits(std::string_view low) const {
        const std::string reversed(low.rbegin(), low.rend());
        NameSet::Prefix found[16];
        const std::size_t n = suffixes_.Prefixes(reversed, found);
        std::vector<std::size_t> lengths;
        for (std::size_t i = n; i-- > 0;) {
            if (found[i].length >= low.size()) continue;
            const std::string_view name = low.substr(0, low.size() - found[i].length);
            if (std::any_of(keys_.desktopPrefixes.begin(), keys_.desktopPrefixes.end(),
                            [name](const std::string& p) { return name.starts_with(p); }))
                continue;
            lengths.push_back(name.size());
        }
        return lengths;
    }

    // A key of a taskbar known so far (the unnamed one's prefix included): its name, maybe a
    // state, then one of the taskbar keys.
    bool IsTaskbarKey(std::string_view low) const {
        NameSet::Prefix found[16];
        const std::size_t n = taskbars_.Prefixes(low, found);
        for (std::size_t i = 0; i < n; ++i)
            if (keys_.taskbarSuffixes.contains(low.substr(found[i].length))) return true;
        return false;
    }

    const ToolKeys& keys_;
    NameSet suffixes_;  // the label keys, reversed
    NameSet starLabels_, taskbars_;
    std::vector<std::uint64_t> starLine_, taskbarLine_;  // 0: not named by a line
    // names found by their keys, and keys waiting for a name, lowered
    std::unordered_map<std::string, Named, ViewHash, std::equal_to<>> keyNames_, pending_;
};

Scanned Scan(const LineSource& source) {
    Scanner scanner;
    const std::string problem = source([&scanner](const Line& line) { scanner.Take(line); });
    if (!problem.empty()) {
        Scanned failed;
        failed.overview.problem = problem;
        return failed;
    }
    return scanner.Finish();
}

// ---- Blocks: which label's or taskbar's text a line stands in ----------------------------------

enum class Side : std::uint8_t { None, Label, Taskbar };

struct Block {
    Side side = Side::None;
    int owner = -1;  // -1 while a block's header has not yet said whose it is, or never did
    bool closed = false;
};

struct Walked {
    std::uint64_t number, offset, size;
    bool cut;
    std::string_view text;
    LineClass c;
    Block block;
    std::string_view section;  // the title of the tool's section the line stands in
};

// A block is the text the tool wrote for one label or taskbar: from ";Modules Hook" (with the
// empty line and the text edit switch before it), a "*Label" or "*Dockline" line, the taskbar
// text's first comment, or the first line of a label or taskbar after another's, up to the start
// of the next block. A line that is none of the tool's (a comment or setting typed into the
// block) holds it: the block goes on when a line of its label or one of the tool's comments
// follows before the next block starts, and ends at that line otherwise, so that what follows
// the tool's text stays as it is.
// Lines whose block is not known yet (an empty line may still open the next block, a held block
// may still go on) wait in a short queue.
class BlockWalker {
  public:
    BlockWalker(const Classifier* classifier, std::function<void(const Walked&)> emit)
        : classifier_(classifier), emit_(std::move(emit)) {}

    void Take(const Line& line) { Take(line, classifier_->Classify(line.text)); }

    // A line classified by the caller.
    void Take(const Line& line, const LineClass& lineClass) {
        Item item{line.number, line.offset, line.size, line.cut, std::string(line.text),
                  lineClass,   current_};
        // A name line without a name is no one's.
        if ((item.c.kind == Kind::StarLabel || item.c.kind == Kind::StarDockline) &&
            item.c.owner < 0)
            item.c.kind = Kind::Foreign;
        const LineClass& c = item.c;
        item.seq = seq_++;
        if (held_) {
            // A line of the block's label, or one of the tool's section comments.
            const bool same =
                c.kind == Kind::ToolComment ||
                (IsOwned(c.kind) && (At(current_).owner == c.owner || At(current_).owner < 0) &&
                 At(current_).side == SideOf(c.kind));
            if (same)
                held_ = false;  // the block goes on, with what was held
            else if (StartsBlock(c.kind))
                EndHeld();
        }
        Block* block = current_ >= 0 ? &At(current_) : nullptr;
        switch (c.kind) {
            case Kind::ModulesHook: {
                const int started = Start(Side::Label, -1);
                // An empty line before it and, before that, the switches a label's text opens with.
                std::size_t from = queue_.size();
                if (from > tail_ && queue_[from - 1].c.kind == Kind::Empty) --from;
                while (from > tail_ && queue_[from - 1].c.kind == Kind::LabelScoped &&
                       queue_[from - 1].c.claimable)
                    --from;
                Claim(from, started);
                Push(std::move(item), started, true);
                break;
            }
            case Kind::TaskbarStart:
                Push(std::move(item), Start(Side::Taskbar, -1), true);
                break;
            case Kind::StarLabel:
            case Kind::LabelLine:
                Owned(std::move(item), Side::Label, block);
                break;
            case Kind::StarDockline:
            case Kind::TaskbarLine:
                Owned(std::move(item), Side::Taskbar, block);
                break;
            case Kind::Empty:
            case Kind::ToolComment:
                Push(std::move(item), current_, false);
                break;
            case Kind::LabelScoped:
                Push(std::move(item), current_, !c.claimable);
                break;
            case Kind::TaskbarScoped:
                Push(std::move(item), current_, true);
                break;
            case Kind::OtherComment:
            case Kind::Foreign:
                if (current_ >= 0 && !held_) {
                    held_ = true;
                    heldFrom_ = item.seq;
                }
                Push(std::move(item), -1, true);
                break;
        }
        Flush(false);
    }

    void Finish() {
        EndHeld();
        Close(current_);
        current_ = -1;
        tail_ = queue_.size();
        Flush(true);
    }

    // ---- For a walk that looks at part of the lines only (see OwnedFinder) ----
    // Whether a full queue forced a decision: one the part walked may take otherwise.
    bool Crowded() const { return crowded_; }
    // The label-side block the lines go on that has no owner yet, or whose owner is owner, when
    // the lines go on one.
    bool InOpenOrOwnBlock(int owner) {
        if (current_ < 0) return false;
        const Block& block = At(current_);
        return !block.closed && block.side == Side::Label &&
               (block.owner < 0 || block.owner == owner);
    }
    // Whether every line taken is decided but the run of empty lines, comments and switches at
    // the end, which a block starting after them may still claim; no line is held.
    bool OnlyTailWaits() const { return !held_ && tail_ == 0; }
    // The lines of that run, taken out without being handed on.
    std::vector<std::pair<Line, std::string>> TakeTail() {
        std::vector<std::pair<Line, std::string>> lines;
        for (Item& item : queue_)
            lines.push_back(
                {Line{item.number, item.offset, item.size, {}, item.cut}, std::move(item.text)});
        queue_.clear();
        bytes_ = 0;
        tail_ = 0;
        return lines;
    }

  private:
    struct Item {
        std::uint64_t number, offset, size;
        bool cut;
        std::string text;
        LineClass c;
        int block;
        std::uint64_t seq = 0;
    };

    static bool IsOwned(Kind k) {
        return k == Kind::StarLabel || k == Kind::LabelLine || k == Kind::StarDockline ||
               k == Kind::TaskbarLine;
    }
    static Side SideOf(Kind k) {
        return k == Kind::StarDockline || k == Kind::TaskbarLine ? Side::Taskbar : Side::Label;
    }
    static bool StartsBlock(Kind k) {
        return IsOwned(k) || k == Kind::ModulesHook || k == Kind::TaskbarStart;
    }

    // The held block ends where the line that held it stands: what came after is no one's.
    void EndHeld() {
        if (!held_) return;
        held_ = false;
        for (Item& item : queue_)
            if (item.seq >= heldFrom_ && item.block == current_) item.block = -1;
        Close(current_);
        current_ = -1;
    }

    // Lines held back at most, and bytes of them: beyond, the oldest are decided as they stand.
    static constexpr std::size_t kQueueLines = 4096;
    static constexpr std::size_t kQueueBytes = 16u << 20;

    Block& At(int id) { return blocks_[static_cast<std::size_t>(id - firstBlock_)]; }

    int Start(Side side, int owner) {
        Close(current_);
        blocks_.push_back({side, owner, false});
        current_ = firstBlock_ + static_cast<int>(blocks_.size()) - 1;
        return current_;
    }
    void Close(int id) {
        if (id >= 0) At(id).closed = true;
    }
    void Claim(std::size_t from, int block) {
        for (std::size_t i = from; i < queue_.size(); ++i) queue_[i].block = block;
    }
    void Push(Item&& item, int block, bool fixesTail) {
        item.block = block;
        bytes_ += item.text.size();
        queue_.push_back(std::move(item));
        if (fixesTail) tail_ = queue_.size();
    }

    // A line with a label's or taskbar's name: it goes on the block of that name, answers an open
    // header, or starts a block of its own with the tool's comments right before it.
    void Owned(Item&& item, Side side, Block* block) {
        const int owner = item.c.owner;
        if (block != nullptr && block->side == side && !block->closed &&
            (block->owner == owner || block->owner < 0)) {
            if (block->owner < 0) block->owner = owner;
            Push(std::move(item), current_, true);
            return;
        }
        std::size_t from = queue_.size();
        while (from > tail_ && queue_[from - 1].c.kind == Kind::ToolComment) --from;
        const int started = Start(side, owner);
        Claim(from, started);
        Push(std::move(item), started, true);
    }

    void Flush(bool all) {
        while (!queue_.empty()) {
            Item& front = queue_.front();
            const bool crowded = queue_.size() > kQueueLines || bytes_ > kQueueBytes;
            crowded_ = crowded_ || crowded;
            if (held_ && front.seq >= heldFrom_) {
                if (!crowded) break;
                EndHeld();
            }
            if (tail_ == 0) {
                if (!crowded && !all) break;
                tail_ = 1;  // too long a run of empty lines and comments: decided as it stands
            }
            if (front.block >= 0) {
                Block& block = At(front.block);
                if (block.owner < 0 && !block.closed) {
                    if (!crowded && !all) break;
                    block.closed = true;  // a header that never says whose it is
                    if (front.block == current_) current_ = -1;
                }
            }
            Emit(front);
            bytes_ -= front.text.size();
            queue_.pop_front();
            --tail_;
        }
        // Blocks no line waits for any more.
        int lowest = current_;
        for (const Item& item : queue_)
            if (item.block >= 0) {
                lowest = lowest < 0 ? item.block : std::min(lowest, item.block);
                break;
            }
        while (!blocks_.empty() && (lowest < 0 || firstBlock_ < lowest) && blocks_.front().closed) {
            if (firstBlock_ == sectionBlock_) sectionBlock_ = -2;
            blocks_.pop_front();
            ++firstBlock_;
        }
    }

    void Emit(const Item& item) {
        Block block;
        if (item.block >= 0) block = At(item.block);
        if (item.block != sectionBlock_) {
            sectionBlock_ = item.block;
            section_.clear();
        }
        if (item.c.kind == Kind::ToolComment || item.c.kind == Kind::ModulesHook ||
            item.c.kind == Kind::TaskbarStart)
            if (const std::string_view title = Classifier::Title(item.text); !title.empty())
                section_ = title;
        emit_({item.number, item.offset, item.size, item.cut, item.text, item.c, block, section_});
    }

    const Classifier* classifier_;
    std::function<void(const Walked&)> emit_;
    bool crowded_ = false;
    std::deque<Item> queue_;
    std::size_t tail_ = 0;  // queue_[tail_..] may still go to a block that starts after them
    std::size_t bytes_ = 0;
    std::deque<Block> blocks_;
    int firstBlock_ = 0;
    int current_ = -1;
    int sectionBlock_ = -2;
    std::string section_;
    std::uint64_t seq_ = 0;
    bool held_ = false;  // a line none of the tool's holds the current block
    std::uint64_t heldFrom_ = 0;
};

std::string Walk(const LineSource& source, const Scanned& names,
                 const std::function<void(const Walked&)>& each) {
    const Classifier classifier(names.labels, names.taskbars);
    BlockWalker walker(&classifier, each);
    const std::string problem = source([&walker](const Line& line) { walker.Take(line); });
    if (problem.empty()) walker.Finish();
    return problem;
}

// ---- Fitting a form to the lines ---------------------------------------------------------------

// A line of the label or taskbar, as the fitting compares it.
struct SideLine {
    std::uint64_t number = 0;
    std::string text;     // as in the file, without its line end
    std::string spelled;  // the key as the file writes it
    std::string key;      // canonical
    std::string value;    // what follows the key, without a comment
    std::string raw;      // the same with its blanks, as the tool would write it
    std::string norm;     // key and value as compared
    std::string section;
    bool known = false;
    bool multi = false;  // a list's line: compared whole, and may come more than once
    bool cut = false;
    // One of the tool's comments in the block: no setting, but a section the text has or lacks
    // (regions in use with no region yet).
    bool comment = false;
};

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

class Fitter {
  public:
    Fitter(TextSide side, const FormSettings& start, std::vector<SideLine> lines)
        : side_(side),
          keys_(Keys()),
          work_(start),
          members_(FieldMembers(work_)),
          lines_(std::move(lines)) {
        if (side_ == TextSide::Label)
            labels_.Add(work_.labelMain.LabelName);
        else
            taskbars_.Add(TaskbarPrefix(work_.taskMain));
        classifier_.emplace(labels_, taskbars_);
        for (int i = 0; i < FieldCount(); ++i) {
            const FieldId id{i};
            if (OnTaskbarSide(id) != (side_ == TextSide::Taskbar)) continue;
            if (IsList(id)) {
                lists_.push_back(id);
                continue;
            }
            if (IsNumber(id)) sideBoxes_.push_back(id);
            const std::vector<std::string>& keys = keys_.fieldKeys[static_cast<std::size_t>(i)];
            if (keys.empty() || id == keys_.labelName || id == keys_.taskbarName) continue;
            (IsNumber(id) ? boxes_ : texts_).push_back(id);
            for (const std::string& key : keys)
                (IsNumber(id) ? keyBoxes_ : keyTexts_)[key].push_back(id);
        }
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

    std::string Build() const { return SideText(work_, side_); }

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
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            const Built* b = Read(std::string_view(text).substr(start, end - start));
            start = end + 2;
            if (b->exact >= 0) built.push_back(b);
        }
        return built;
    }

    Score ScoreOf(const Lines& built) const {
        std::vector<int> units, exact;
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
    Score Now() { return ScoreOf(Parse(Build())); }

    FieldValue Get(FieldId f) const {
        return std::visit([](auto* member) { return FieldValue(*member); },
                          members_[static_cast<std::size_t>(f.index)]);
    }
    std::string& Text(FieldId f) {
        return *std::get<std::string*>(members_[static_cast<std::size_t>(f.index)]);
    }
    int& Box(FieldId f) { return *std::get<int*>(members_[static_cast<std::size_t>(f.index)]); }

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
                    std::find(lists_.begin(), lists_.end(), shape.field) == lists_.end())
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
            // Only fields whose lines the file or the text has can change anything.
            std::unordered_set<std::string> keys;
            for (const Built* b : base) keys.insert(b->key);
            for (const auto& [key, index] : first_) keys.insert(key);
            std::vector<FieldId> fields;
            for (FieldId f : texts_) {
                const std::vector<std::string>& writes =
                    keys_.fieldKeys[static_cast<std::size_t>(f.index)];
                if (std::any_of(writes.begin(), writes.end(),
                                [&keys](const std::string& k) { return keys.contains(k); }))
                    fields.push_back(f);
            }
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
                        if (WithKey(Parse(Build()), line->key) == nullptr) {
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
        built = Parse(Build());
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
            // A box whose lines neither the file nor the text has can only add lines.
            std::unordered_set<std::string> seen = fileKeys_;
            for (const Built* b : Parse(Build())) seen.insert(b->comment ? b->norm : b->key);
            for (FieldId box : boxes_) {
                const std::vector<std::string>& writes =
                    keys_.fieldKeys[static_cast<std::size_t>(box.index)];
                if (std::any_of(writes.begin(), writes.end(),
                                [&seen](const std::string& k) { return seen.contains(k); }))
                    improved |= Attempt(score, work_.ModuleType, {box}, {});
            }
            if (side_ == TextSide::Label)
                for (std::string_view type : kModuleTypes)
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
        std::unordered_set<std::string> inText;
        for (const Built* b : Parse(Build())) inText.insert(b->key);
        bool improved = false;
        for (const auto& [key, index] : first_) {
            if (inText.contains(key) || lines_[index].cut) continue;
            const auto boxesIt = keyBoxes_.find(key);
            const auto textsIt = keyTexts_.find(key);
            const std::vector<FieldId> none;
            const std::vector<FieldId>& boxes = boxesIt == keyBoxes_.end() ? none : boxesIt->second;
            const std::vector<FieldId>& texts = textsIt == keyTexts_.end() ? none : textsIt->second;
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
                for (std::string_view type : kModuleTypes)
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
                for (const Built* b : Parse(Build())) inText.insert(b->key);
            }
        }
        return improved;
    }

    // A field the text does not show is left at its default: the lines cannot tell its value.
    void Tidy() {
        const std::string text = Build();
        std::vector<FieldId> fields = boxes_;
        fields.insert(fields.end(), texts_.begin(), texts_.end());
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
            for (FieldId box : sideBoxes_) {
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
    FormSettings work_;
    std::vector<FieldMember> members_;
    std::vector<SideLine> lines_;
    NameSet labels_, taskbars_;
    std::optional<Classifier> classifier_;
    std::vector<FieldId> boxes_, texts_, lists_, sideBoxes_;
    std::unordered_map<std::string, std::vector<FieldId>> keyBoxes_, keyTexts_;
    std::unordered_map<std::string, std::size_t> first_;  // key -> its first line in lines_
    std::unordered_map<std::uint64_t, std::uint64_t> duplicateOf_;
    std::unordered_map<std::string, int> interned_;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, Built, TextHash, std::equal_to<>> memo_;
    std::vector<int> fileUnits_, fileExact_;     // by interned number
    std::unordered_set<std::string> fileKeys_;   // and the comments
    std::unordered_set<std::uint64_t> leftOut_;  // lines a field took that its writer leaves out
};

// ---- Reading a label ---------------------------------------------------------------------------

ImportResult Import(const LineSource& source, std::string_view label, FormSettings& form) {
    ImportResult result;
    const Scanned names = Scan(source);
    if (!names.overview.read) {
        result.problem = names.overview.problem;
        return result;
    }
    const int labelIndex = names.labels.Find(label);
    if (label.empty() || labelIndex < 0) {
        result.problem = "There is no label " + std::string(label) + " in the file";
        return result;
    }
    // The taskbar: the one the form names, else the first, else the one without a name.
    int taskbarIndex = names.taskbars.Find(form.taskMain.TaskbarName);
    if (form.taskMain.TaskbarName.empty() || taskbarIndex < 0)
        taskbarIndex = names.overview.taskbars.empty() ? names.taskbars.Find(UnnamedTaskbar()) : 0;
    const bool unnamed =
        names.taskbars.Name(taskbarIndex) == UnnamedTaskbar() &&
        names.overview.taskbars.size() < static_cast<std::size_t>(names.taskbars.Size());

    const Classifier classifier(names.labels, names.taskbars);
    std::vector<SideLine> labelLines, taskbarLines;
    const std::string problem = Walk(source, names, [&](const Walked& w) {
        const Kind k = w.c.kind;
        const bool inLabel = w.block.side == Side::Label && w.block.owner == labelIndex;
        const bool inTaskbar = w.block.side == Side::Taskbar && w.block.owner == taskbarIndex;
        const bool comment =
            k == Kind::ToolComment || k == Kind::ModulesHook || k == Kind::TaskbarStart;
        const bool ofLabel =
            ((k == Kind::StarLabel || k == Kind::LabelLine) && w.c.owner == labelIndex) ||
            (inLabel && (k == Kind::LabelScoped || comment));
        const bool ofTaskbar =
            ((k == Kind::StarDockline || k == Kind::TaskbarLine) && w.c.owner == taskbarIndex) ||
            (inTaskbar && ((k == Kind::TaskbarScoped && unnamed) || comment));
        if (ofLabel)
            labelLines.push_back(MakeSideLine(classifier, w.number, w.text, w.c, w.section, w.cut));
        else if (ofTaskbar)
            taskbarLines.push_back(
                MakeSideLine(classifier, w.number, w.text, w.c, w.section, w.cut));
    });
    if (!problem.empty()) {
        result.problem = problem;
        return result;
    }

    FormSettings start;
    start.ModuleType = IsModuleType(form.ModuleType) ? form.ModuleType : "Tessel";
    start.ShowSaveLabel = form.ShowSaveLabel;
    start.ShowSaveTaskbar = form.ShowSaveTaskbar;
    start.labelMain.LabelName = names.labels.Name(labelIndex);
    Fitter labelFit(TextSide::Label, start, std::move(labelLines));
    labelFit.Run();
    FormSettings read = labelFit.Form();
    labelFit.Notes(result.notUnderstood, "label");

    const bool hasTaskbar = !taskbarLines.empty();
    if (hasTaskbar) {
        FormSettings taskbarStart;
        if (!unnamed) taskbarStart.taskMain.TaskbarName = names.taskbars.Name(taskbarIndex);
        Fitter taskbarFit(TextSide::Taskbar, taskbarStart, std::move(taskbarLines));
        taskbarFit.Run();
        const FormSettings& t = taskbarFit.Form();
        read.taskMain = t.taskMain;
        read.taskButton = t.taskButton;
        read.taskFont = t.taskFont;
        read.taskIcon = t.taskIcon;
        read.taskEvents = t.taskEvents;
        taskbarFit.Notes(result.notUnderstood, "taskbar");
    }
    // What the file holds is what an update writes back: a taskbar only when the file has one.
    read.ShowSaveLabel = 1;
    read.ShowSaveTaskbar = hasTaskbar ? 1 : 0;
    std::stable_sort(result.notUnderstood.begin(), result.notUnderstood.end(),
                     [](const ImportNote& a, const ImportNote& b) { return a.line < b.line; });
    form = std::move(read);
    result.read = true;
    return result;
}

// ---- The lines an update replaces --------------------------------------------------------------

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
        unknownKeys_.emplace_back(line.substr(nameAt, std::min<std::size_t>(
                                                          line.size() - nameAt, 4 * kLongestKey)));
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
    bool headerWaiting_ = false;  // a ";Modules Hook" line waits, with no owner yet
    bool starSeen_ = false;                // a "*Label" line named the label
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

OwnedLines FindOwned(const LineSource& source, const OnePassSource& onePass,
                     std::string_view label, std::string_view taskbar) {
    // One label alone: in one pass when the names elsewhere change nothing.
    if (!label.empty() && taskbar.empty())
        if (std::optional<OwnedLines> found = FindOwnedInOnePass(onePass, label))
            return std::move(*found);
    return FindOwnedByNames(source, label, taskbar);
}

}  // namespace

ConfigOverview ScanConfigText(std::string_view text) {
    return Scan(TextSource(text)).overview;
}

ConfigOverview ScanConfigFile(const std::string& path) {
    return Scan(FileSource(path)).overview;
}

ImportResult ImportLabel(std::string_view text, std::string_view label, FormSettings& form) {
    return Import(TextSource(text), label, form);
}

ImportResult ImportLabelFromFile(const std::string& path, std::string_view label,
                                 FormSettings& form) {
    return Import(FileSource(path), label, form);
}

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
