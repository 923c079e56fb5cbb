#include "document/LineBreaks.h"

#include <cstddef>

#include "document/Utf8.h"

namespace {

// The character at text[at] as the search for line ends steps over it: its length (one for an
// invalid byte, two for CR LF) and whether it ends a line.
struct Step {
    std::size_t size;
    bool lineEnd;
};

Step StepAt(std::string_view text, std::size_t at) {
    const Utf8Character c = Utf8CharacterAt(text, at);
    if (c.size == 0) return {1, false};
    if (!IsLineBreak(c.code)) return {c.size, false};
    if (c.code == U'\r' && at + 1 < text.size() && text[at + 1] == '\n') return {2, true};
    return {c.size, true};
}

}  // namespace

bool HasLineBreak(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const Step step = StepAt(utf8, at);
        if (step.lineEnd) return true;
        at += step.size;
    }
    return false;
}

std::string WithCrLfLineEnds(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Step step = StepAt(utf8, at);
        if (step.lineEnd) {
            out.append(utf8.substr(copied, at - copied));
            out.append("\r\n");
            copied = at + step.size;
        }
        at += step.size;
    }
    out.append(utf8.substr(copied));
    return out;
}
