#include "document/ConfigFile.h"

// The save itself is the system's part: ConfigFilePosix.cpp or ConfigFileWindows.cpp.

std::string AbsoluteSavePath(std::string_view typed, std::string_view home,
                             std::string_view workingFolder) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
    if (typed.empty()) return {};

    std::string joined;
    if (typed == "~" || typed.starts_with("~/"))
        joined.append(home).append(typed.substr(1));
    else if (typed.starts_with('/'))
        joined = typed;
    else
        joined.append(workingFolder).append("/").append(typed);

    std::string path;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        if (!step.empty() && step != ".") path.append("/").append(step);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    // A final slash says the name is a folder; dropping it would save into a file of that name.
    if (path.empty() || joined.ends_with('/') || joined.ends_with("/.")) path += '/';
    return path;
}
