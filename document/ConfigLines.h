#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "document/FormFields.h"
#include "document/SystemFiles.h"

// The pieces under ConfigImport: the lines of a text or a file, what the tool's writers write
// (learnt from the writers once, not listed by hand), and what a line of a configuration file is:
// whose key it holds, whether the tool writes it, whether it is one of the tool's comments.
namespace config_read {

// ---- Lines -------------------------------------------------------------------------------------

// One line: LF ends it, a CR right before that LF belongs to the line end, a lone CR is an
// ordinary byte.
struct Line {
    std::uint64_t number = 0;  // from 1
    std::uint64_t offset = 0;  // of its first byte
    std::uint64_t size = 0;    // with its line end
    std::string_view text;     // without its line end; only the first kLineKept bytes when cut
    bool cut = false;
};

// A longer line is read whole for its place and size, but only this much of it is kept.
inline constexpr std::size_t kLineKept = 4u << 20;
// A key or name longer than this is none the tool writes: such a line is no one's.
inline constexpr std::size_t kLongestKey = 1024;
// Files are read in pieces of this size.
inline constexpr std::size_t kPieceSize = 1u << 20;

// Cuts text handed to it in pieces into lines; memory stays at one line (at most kLineKept).
// Each takes the lines: each(line). Where it has each.GoesBy(text), a line that lies whole in its
// piece and for which that gives true goes by without being handed on (it is counted all the
// same), which saves a reader that looks at few lines the cost of the others.
template <typename Each>
class BasicLineSplitter {
  public:
    explicit BasicLineSplitter(Each each) : each_(std::forward<Each>(each)) {}
    void Feed(std::string_view piece);
    void Finish();

  private:
    void Emit(std::string_view text, std::uint64_t size, bool cut);

    Each each_;
    std::string partial_;
    std::uint64_t partialSize_ = 0;
    bool partialCut_ = false;
    std::uint64_t number_ = 0;
    std::uint64_t offset_ = 0;
};

void ForEachLine(std::string_view text, const std::function<void(const Line&)>& each);

// Every line of the file at path, in order. Empty when read; else the problem, as ConfigOverview
// words it ("The file cannot be opened: ...", "The file is not text: it holds NUL bytes").
std::string ForEachFileLine(const std::string& path, const std::function<void(const Line&)>& each);
// The same, with each's GoesBy (see BasicLineSplitter); the lines of a text too.
template <typename Each>
std::string ForEachFileLineOf(const std::string& path, Each& each);
template <typename Each>
std::string ForEachTextLineOf(std::string_view text, Each& each);

inline constexpr std::string_view kNotText = "The file is not text: it holds NUL bytes";

// The lines of a text or a file; the problem when they cannot be read.
using LineSource = std::function<std::string(const std::function<void(const Line&)>&)>;
LineSource TextSource(std::string_view text);
LineSource FileSource(const std::string& path);

// ---- Small text helpers ------------------------------------------------------------------------

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
inline char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
inline char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string Lowered(std::string_view text);
// text in ASCII lower case, in buffer, without building a string; a line break, which no key
// holds, when longer than kLongestKey.
using KeyBuffer = std::array<char, kLongestKey>;
std::string_view LowerInto(std::string_view text, KeyBuffer& buffer);
bool EqualNoCase(std::string_view a, std::string_view b);
std::string_view SkipBlanks(std::string_view text);
std::string_view TrimBlanks(std::string_view text);
// Up to the first blank or tab.
std::string_view FirstToken(std::string_view text);

// What follows a key: its blanks skipped, a comment (";" outside quotes, after a blank) and the
// blanks before it taken off.
std::string_view ValuePart(std::string_view afterKey);
// What follows a key as the tool writes it: the one blank after the key skipped, a comment and the
// blanks before it taken off, other blanks kept (an empty value between two others stays).
std::string_view RawValue(std::string_view afterKey);
// The value's words with their quotes taken off, one blank between them: two ways of writing the
// same setting ("5", 5, with tabs or a comment after it) compare equal.
std::string NormalValue(std::string_view value);

// How one of the tool's comment lines is compared: apart from every key.
inline std::string CommentKey(std::string_view line) {
    return "\x1e" + std::string(TrimBlanks(line));
}

// Whether a one-line field can hold the text: no line break and no control character but the tab.
bool FieldCanHold(std::string_view text);
// Why not, for a note: "it holds a line break", "it holds a control character".
std::string WhyFieldCannotHold(std::string_view text);

// ---- Names -------------------------------------------------------------------------------------

// Label or taskbar names, compared without regard to ASCII letter case, and the names that stand
// at the start of a line.
class NameSet {
  public:
    // The name's index; a name already there (in any letter case) keeps its first spelling.
    int Add(std::string_view name);
    int Find(std::string_view name) const;  // -1 when absent
    const std::string& Name(int index) const { return names_[static_cast<std::size_t>(index)]; }
    int Size() const { return static_cast<int>(names_.size()); }

    // The names that text starts with, longest first, as (index, length); at most 16.
    struct Prefix {
        int index;
        std::size_t length;
    };
    std::size_t Prefixes(std::string_view text, Prefix (&found)[16]) const;

  private:
    struct Node {
        std::vector<std::pair<char, int>> next;
        int name = -1;
    };
    int Child(int node, char c) const;

    std::vector<Node> nodes_{Node{}};
    std::vector<std::string> names_;
};

// ---- What the tool writes ----------------------------------------------------------------------

// kKeyProbe with a number and an "x": many in one text, none a part of another.
std::string NumberedProbe(int number);
// The numbers of the probes a line holds, in order.
std::vector<int> ProbeNumbers(std::string_view line);

// Keys are compared in a canonical form: ASCII lower case, the label's or taskbar's name as "@"
// ("@x" for ClockX, "*@modulehook" for *ClockModuleHook, "@" for a taskbar's remove line), other
// keys whole ("plinthx", "include", "*shortcut"), "*label" and "*dockline" for the name lines.

// A list field and one line shape its Add buttons make.
struct ListShape {
    FieldId field;
    std::string key;      // canonical
    std::string first;    // the first word after the key, as the Add button writes it
    std::string section;  // title of the section the list is written in ("Modules Hook", ...)
};

// Strings looked up by a view as well, without building a string.
struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};
using KeySet = std::unordered_set<std::string, ViewHash, std::equal_to<>>;

struct ToolKeys {
    KeySet labelSuffixes;                      // after the label name: "x", "fontcolor"
    KeySet labelListSuffixes;                  // after "*" and the name: "modulehook"
    KeySet desktopKeys;                        // "plinthx", "tesseldesktopx"
    std::vector<std::string> desktopPrefixes;  // "plinth", "tesseldesktop"
    KeySet fixedKeys;                          // "include", "tesseluseshortcut2", ...
    KeySet claimableKeys;                      // fixed keys written before ";Modules Hook"
    KeySet taskbarSuffixes;                    // after the taskbar name, "" included
    std::string unnamedRemoveKey;              // "plinth": remove lines without a name
    KeySet toolComments;                       // the tool's comment lines, exactly
    std::vector<std::pair<std::string, std::string>> commentShapes;  // with a value between
    std::string modulesHook;                                         // ";Modules Hook"
    std::string taskbarStart;  // the taskbar text's first line
    // Per field (by FieldId::index), the canonical keys of the lines it writes or changes; for a
    // check box also the comments it writes or takes out (CommentKey).
    std::vector<std::vector<std::string>> fieldKeys;
    std::vector<ListShape> lists;
    // List-shaped lines that check boxes write ("*@modulehook" + "\x1f" + "!ClockWorkHook").
    KeySet boxListLines;
    // Values a writer leaves out besides a field's default.
    std::vector<std::string> omittedValues;
    FieldId labelName, taskbarName;
    // The first bytes of the fixed and desktop keys: most keys start otherwise, and need no lookup.
    std::array<bool, 256> scopedStart{};

    // Whether low (a lowered key) is one of the fixed keys, or of the desktop keys.
    bool IsFixed(std::string_view low) const {
        return !low.empty() && scopedStart[static_cast<unsigned char>(low.front())] &&
               fixedKeys.contains(low);
    }
    bool IsDesktop(std::string_view low) const {
        return !low.empty() && scopedStart[static_cast<unsigned char>(low.front())] &&
               desktopKeys.contains(low);
    }
};

// Learnt once, from texts the writers build for a range of forms.
const ToolKeys& Keys();

// Whether a field is on the taskbar side.
bool OnTaskbarSide(FieldId field);
bool IsList(FieldId field);

// ---- What a line is ----------------------------------------------------------------------------

enum class Kind : std::uint8_t {
    Empty,
    ToolComment,   // one of the tool's comment lines
    ModulesHook,   // ";Modules Hook": a label block starts
    TaskbarStart,  // the taskbar text's first line: a taskbar block starts
    OtherComment,
    StarLabel,      // "*Label NAME"
    StarDockline,   // "*Dockline NAME"
    LabelLine,      // a key or list line with a label's name
    TaskbarLine,    // a key or remove line with a taskbar's name
    LabelScoped,    // desktop keys, include, the shortcut lines: written inside a label's text
    TaskbarScoped,  // remove lines of the taskbar without a name
    Foreign,
};

struct LineClass {
    Kind kind = Kind::Foreign;
    int owner = -1;           // StarLabel, StarDockline, LabelLine, TaskbarLine: the name's index
    bool known = false;       // LabelLine, TaskbarLine: a key the tool writes
    bool claimable = false;   // may belong to the block that starts after it
    std::size_t keyAt = 0;    // the key's first byte in the line
    std::size_t nameEnd = 0;  // LabelLine, TaskbarLine: where the name ends
    std::size_t keyEnd = 0;   // the first byte after the key
};

// Whether a comment line, its blanks trimmed, is one the tool writes.
bool IsToolComment(std::string_view trimmed, const ToolKeys& keys);

// The first step of telling what a line is, which needs no names: an empty line, a comment, a key
// too long to be one the tool writes. Gives true when that decided it (in c); else c has keyAt
// and keyEnd, and key the line's first word.
bool ClassifyWithoutNames(std::string_view line, const ToolKeys& keys, LineClass& c,
                          std::string_view& key);

// A "*Label NAME" or "*Dockline NAME" line, told by its first word lowered (low) and the rest
// after it: true with c.kind StarLabel or StarDockline and name set (or Foreign, when the name is
// too long to be one); false for any other line. Whose name it is, is the caller's question.
bool ClassifyNameLine(std::string_view low, std::string_view afterKey, LineClass& c,
                      std::string_view& name);

class Classifier {
  public:
    Classifier(const NameSet& labels, const NameSet& taskbars)
        : keys_(Keys()), labels_(labels), taskbars_(taskbars) {}

    LineClass Classify(std::string_view line) const;
    // The canonical key of a line with one; empty for the others.
    std::string Key(std::string_view line, const LineClass& c) const;
    // The section title of one of the tool's comments: "Label Main Settings", "Modules Hook".
    static std::string_view Title(std::string_view comment);

  private:
    const ToolKeys& keys_;
    const NameSet& labels_;
    const NameSet& taskbars_;
};

// ---- Line splitting, defined here as a template -------------------------------------------------

template <typename Each>
void BasicLineSplitter<Each>::Emit(std::string_view text, std::uint64_t size, bool cut) {
    Line line;
    line.number = ++number_;
    line.offset = offset_;
    line.size = size;
    line.text = text.substr(0, kLineKept);
    line.cut = cut || text.size() > kLineKept;
    offset_ += size;
    each_(line);
}

template <typename Each>
void BasicLineSplitter<Each>::Feed(std::string_view piece) {
    while (!piece.empty()) {
        const std::size_t lf = piece.find('\n');
        const std::string_view head =
            piece.substr(0, lf == std::string_view::npos ? piece.size() : lf);
        if (lf != std::string_view::npos && partialSize_ == 0) {
            // The whole line is in this piece: no copy.
            const bool cr = !head.empty() && head.back() == '\r';
            const std::string_view text = head.substr(0, head.size() - (cr ? 1 : 0));
            if constexpr (requires { each_.GoesBy(text); }) {
                if (each_.GoesBy(text)) {
                    ++number_;
                    offset_ += lf + 1;
                    piece.remove_prefix(lf + 1);
                    continue;
                }
            }
            Emit(text, lf + 1, false);
            piece.remove_prefix(lf + 1);
            continue;
        }
        // Kept up to the limit and one byte more, so that a CR before the LF can still be seen.
        const std::size_t room =
            kLineKept + 1 > partial_.size() ? kLineKept + 1 - partial_.size() : 0;
        partial_.append(head.substr(0, room));
        if (head.size() > room) partialCut_ = true;
        if (partialCut_ && !head.empty()) partial_.back() = head.back();  // the last byte seen
        partialSize_ += head.size();
        if (lf == std::string_view::npos) return;
        std::string_view text = partial_;
        const bool cr = !text.empty() && text.back() == '\r';
        if (cr) text.remove_suffix(1);
        Emit(text, partialSize_ + 1, partialCut_);
        partial_.clear();
        partialSize_ = 0;
        partialCut_ = false;
        piece.remove_prefix(lf + 1);
    }
}

template <typename Each>
void BasicLineSplitter<Each>::Finish() {
    if (partialSize_ == 0) return;
    Emit(partial_, partialSize_, partialCut_);
    partial_.clear();
    partialSize_ = 0;
    partialCut_ = false;
}

template <typename Each>
std::string ForEachFileLineOf(const std::string& path, Each& each) {
    BasicLineSplitter<Each&> splitter(each);
    bool nul = false;
    const FilePieces pieces = ReadFilePieces(path, kPieceSize, [&](std::string_view piece) {
        if (piece.find('\0') != std::string_view::npos) {
            nul = true;
            return false;
        }
        splitter.Feed(piece);
        return true;
    });
    if (!pieces.read)
        return pieces.folder ? "The file cannot be opened: It is a folder" : pieces.reason;
    if (nul) return std::string(kNotText);
    splitter.Finish();
    return {};
}

template <typename Each>
std::string ForEachTextLineOf(std::string_view text, Each& each) {
    if (text.find('\0') != std::string_view::npos) return std::string(kNotText);
    BasicLineSplitter<Each&> splitter(each);
    splitter.Feed(text);
    splitter.Finish();
    return {};
}

}  // namespace config_read
