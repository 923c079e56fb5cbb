#include "document/FolderPath.h"

#include <climits>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {
// The POSIX limit, also when the POSIX grammar is checked on Windows (whose PATH_MAX is its own).
#if defined(PATH_MAX) && !defined(_WIN32)
constexpr std::size_t kSystemPathMax = PATH_MAX;
#else
constexpr std::size_t kSystemPathMax = 4096;
#endif

// Length as the platform counts it: UTF-16 units on Windows (a UTF-8 lead byte starts one unit,
// a four-byte sequence makes two), bytes elsewhere.
std::size_t PathLength(std::string_view path, PathPlatform platform) {
    if (platform == PathPlatform::Posix) return path.size();
    std::size_t units = 0;
    for (unsigned char c : path) {
        if ((c & 0xC0) != 0x80) ++units;
        if (c >= 0xF0) ++units;
    }
    return units;
}

std::filesystem::path SystemPath(std::string_view path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsEdgeCharacter(char c) {
    return c == '\t' || c == ' ' || c == '.';
}
}  // namespace

std::size_t MaxFolderPathLength(PathPlatform platform) {
    return platform == PathPlatform::Windows ? 259 : kSystemPathMax - 1;
}

bool IsValidFolderName(std::string_view name) {
    if (name.empty() || IsEdgeCharacter(name.front()) || IsEdgeCharacter(name.back())) return false;
    return name.find_first_of(std::string_view("\"*/:<>?\\|\r\n\0", 12)) == std::string_view::npos;
}

FolderWalk WalkFolder(std::string_view path, bool checkOnly, PathPlatform platform) {
    const bool windows = platform == PathPlatform::Windows;
    const char separator = windows ? '\\' : '/';
    const std::size_t rootLength = windows ? 3 : 1;  // "C:\" or "/"

    if (path.size() < rootLength) return {1, {}};
    if (windows ? !(IsAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\') : path[0] != '/')
        return {1, {}};
    const std::size_t limit = MaxFolderPathLength(platform);
    if (PathLength(path, platform) > limit)
        return {1, "The path is longer than " + std::to_string(limit) +
                       (windows ? " characters." : " bytes.")};

    // Where each level ends; all of them are checked before any is created.
    std::vector<std::size_t> levelEnds;
    for (std::size_t start = rootLength; start < path.size();) {
        std::size_t end = path.find(separator, start);
        if (end == std::string_view::npos) end = path.size();
        if (!IsValidFolderName(path.substr(start, end - start))) return {1, {}};
        levelEnds.push_back(end);
        if (end + 1 == path.size()) return {1, {}};  // a separator after the last name
        start = end + 1;
    }
    if (checkOnly) return {0, {}};

    if (platform != HostPathPlatform()) return {2, "The path is not one of this system."};
    if (levelEnds.empty())
        return FolderPathExists(path) ? FolderWalk{0, {}}
                                      : FolderWalk{2, std::string(path) + ": No such drive."};
    for (std::size_t end : levelEnds) {
        const std::string_view level = path.substr(0, end);
        std::error_code made;
        std::filesystem::create_directory(SystemPath(level), made);
        // An existing level (even a file) is fine here; what counts is whether it is there now.
        if (FolderPathExists(level)) continue;
        const std::string why = made ? made.message() : "It is missing after its creation.";
        return {2, std::string(level) + ": " + why};
    }
    return {0, {}};
}

bool FolderPathExists(std::string_view path) {
    std::error_code error;
    return std::filesystem::exists(SystemPath(path), error);
}

std::string LocalFolderPath(std::string_view itemPath, PathPlatform platform) {
    if (platform == PathPlatform::Posix)
        return itemPath.starts_with('/') ? std::string(itemPath) : std::string();
    // Drive paths only: a network path or a virtual item has no drive letter and colon.
    if (itemPath.size() < 2 || !IsAsciiLetter(itemPath[0]) || itemPath[1] != ':') return {};
    std::string native(itemPath);
    for (char& c : native)
        if (c == '/') c = '\\';
    if (native.size() == 2) native += '\\';  // a drive root
    return native;
}
