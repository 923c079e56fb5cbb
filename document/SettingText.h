#pragma once

#include <string>
#include <string_view>
#include <vector>

// Line builder for generated setting text. Every line it appends ends with CR LF, in memory as on
// disk; nothing appended is ever changed or removed.
class SettingText {
  public:
    void Line(std::string_view line) {
        text_.append(line);
        text_.append("\r\n");
    }
    void EmptyLine() { text_.append("\r\n"); }
    // Text that already carries its own line ends (a multi-line field), copied unchanged.
    void Raw(std::string_view text) { text_.append(text); }

    const std::string& Text() const { return text_; }

  private:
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
inline std::string LabelSectionComment(std::string_view title) {
    return "; ----------------" + std::string(title) + "----------------";
}
inline std::string TaskbarSectionComment(std::string_view title) {
    return "; --------------" + std::string(title) + "--------------";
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
