#include "document/ConfigScan.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/TaskbarDocument.h"

namespace config_read {

const std::string& UnnamedTaskbar() {
    // Made once: default settings are many strings, and every read asks.
    static const std::string name = TaskbarPrefix(TaskMainSettings{});
    return name;
}

namespace {

// The label keys, reversed, to find the names a key may start with from its end: the same for
// every scan, so made once.
const NameSet& ReversedLabelSuffixes() {
    static const NameSet reversed = [] {
        NameSet names;
        for (const std::string& suffix : Keys().labelSuffixes)
            names.Add(std::string(suffix.rbegin(), suffix.rend()));
        return names;
    }();
    return reversed;
}

// One pass; what it keeps grows with the names found, not with the file: a key of a name already
// known is counted at once, and only a key that could belong to more than one unknown name
// ("ClockHoverImage": Clock or ClockHover) waits for the end.
class Scanner {
  public:
    Scanner() : keys_(Keys()), suffixes_(ReversedLabelSuffixes()) {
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
        const SplitLengths names = Splits(low);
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
            const SplitLengths names = Splits(low);
            if (names.empty()) continue;
            bool known = false;
            for (std::size_t length : names) {
                const std::string_view name = std::string_view(low).substr(0, length);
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

    // At most as many as NameSet::Prefixes finds, kept in place: Splits runs for most lines.
    struct SplitLengths {
        std::size_t lengths[16];
        std::size_t count = 0;
        void push_back(std::size_t length) { lengths[count++] = length; }
        bool empty() const { return count == 0; }
        std::size_t size() const { return count; }
        std::size_t front() const { return lengths[0]; }
        std::size_t back() const { return lengths[count - 1]; }
        const std::size_t* begin() const { return lengths; }
        const std::size_t* end() const { return lengths + count; }
    };

    // The lengths of the names a lowered key may start with, longest first: each leaves one of
    // the tool's label keys after it. The desktop module's keys are no label's.
    SplitLengths Splits(std::string_view low) const {
        SplitLengths lengths;
        KeyBuffer buffer;
        if (low.size() > buffer.size()) return lengths;  // longer than any key: no name's
        std::reverse_copy(low.begin(), low.end(), buffer.begin());
        NameSet::Prefix found[16];
        const std::size_t n =
            suffixes_.Prefixes(std::string_view(buffer.data(), low.size()), found);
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
    const NameSet& suffixes_;  // the label keys, reversed
    NameSet starLabels_, taskbars_;
    std::vector<std::uint64_t> starLine_, taskbarLine_;  // 0: not named by a line
    // names found by their keys, and keys waiting for a name, lowered
    std::unordered_map<std::string, Named, ViewHash, std::equal_to<>> keyNames_, pending_;
};

}  // namespace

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

}  // namespace config_read
