#pragma once

#include <string>
#include <string_view>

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

// "; ----------------Title----------------" (label side) and
// "; --------------Title--------------" (taskbar side).
inline std::string LabelSectionComment(std::string_view title) {
    return "; ----------------" + std::string(title) + "----------------";
}
inline std::string TaskbarSectionComment(std::string_view title) {
    return "; --------------" + std::string(title) + "--------------";
}
