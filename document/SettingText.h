#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Line builder for generated setting text. Every line it appends ends with CR LF, in memory as on
// disk; nothing appended is ever changed or removed. A line may be put together from pieces
// (Line({...}), or Part ... EndLine), so that no line is built as a string of its own first: the
// reader builds texts by the thousand.
class SettingText {
  public:
    // Room for most texts at once.
    SettingText() { text_.reserve(kRoom); }
    // Written in buffer's room, its text replaced: a caller that builds texts by the thousand
    // hands back the last one and allocates nothing.
    explicit SettingText(std::string buffer) : text_(std::move(buffer)) {
        text_.clear();
        text_.reserve(kRoom);
    }

    void Line(std::string_view line) {
        text_.append(line);
        text_.append("\r\n");
    }
    void Line(std::initializer_list<std::string_view> pieces) {
        for (std::string_view piece : pieces) text_.append(piece);
        text_.append("\r\n");
    }
    void Part(std::string_view piece) { text_.append(piece); }
    void EndLine() { text_.append("\r\n"); }
    void EmptyLine() { text_.append("\r\n"); }
    // Text that already carries its own line ends (a multi-line field), copied unchanged.
    void Raw(std::string_view text) { text_.append(text); }

    const std::string& Text() const { return text_; }
    // The text, handed over: the builder is done.
    std::string TakeText() { return std::move(text_); }

  private:
    static constexpr std::size_t kRoom = 1024;
    std::string text_;
};

// The Add buttons of list boxes (remove, hook, region and shortcut lines): appends a line that
// ends with CR LF to the list. A hand-typed last line without a line end gets one first, so the
// two never run into one line.
inline void AddListLine(std::string& list, std::string_view line) {
    if (!list.empty() && !list.ends_with("\r\n")) list += "\r\n";
    list += line;
}

// "; ----------------Title----------------" (label side) and
// "; --------------Title--------------" (taskbar side).
inline constexpr std::string_view kLabelSectionDashes = "----------------";
inline constexpr std::string_view kTaskbarSectionDashes = "--------------";
inline std::string LabelSectionComment(std::string_view title) {
    return "; " + std::string(kLabelSectionDashes) + std::string(title) +
           std::string(kLabelSectionDashes);
}
inline std::string TaskbarSectionComment(std::string_view title) {
    return "; " + std::string(kTaskbarSectionDashes) + std::string(title) +
           std::string(kTaskbarSectionDashes);
}
// The same comments as lines of out, not built first.
inline void AppendLabelSectionComment(SettingText& out, std::string_view title) {
    out.Line({"; ", kLabelSectionDashes, title, kLabelSectionDashes});
}
inline void AppendTaskbarSectionComment(SettingText& out, std::string_view title) {
    out.Line({"; ", kTaskbarSectionDashes, title, kTaskbarSectionDashes});
}

// The lines of a text whose lines end with CR LF, without their line ends; a last line without one
// counts as a line.
inline std::vector<std::string_view> CrLfLines(std::string_view text) {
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
