#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Folder paths as the folder chooser takes them: an absolute path of a local folder, every level
// with an acceptable folder name. On Windows a path starts at a drive root ("C:\") and its levels
// are separated by backslashes; on POSIX systems it starts at the root "/" and its levels are
// separated by slashes. The rules for the levels are the same on both.
//
// The grammar takes the platform as a parameter so that either one can be checked on any host;
// creating folders works only with the host's own.
enum class PathPlatform { Windows, Posix };

constexpr PathPlatform HostPathPlatform() {
#ifdef _WIN32
    return PathPlatform::Windows;
#else
    return PathPlatform::Posix;
#endif
}

// The longest path the platform can open: 259 characters (UTF-16 units) on Windows, the system's
// path limit less its terminator, in bytes, elsewhere.
std::size_t MaxFolderPathLength(PathPlatform platform);

// False for an empty name, one whose first or last character is a tab, a space or a dot, and one
// that holds any of " * / : < > ? \ |, a line break (the path goes into one setting line) or a NUL
// (which would end the name early in a system call).
bool IsValidFolderName(std::string_view name);

// What walking a path gave: code 0 (well formed; when creating, every level exists), 1 (not well
// formed) or 2 (when creating: a level could not be made); reason says why where it helps the
// user: the length of a too long path, or the level that failed and the system's reason.
struct FolderWalk {
    int code = 0;
    std::string reason;
};

// Checks the path (checkOnly set) or also creates its missing levels, outer ones first. A path
// that is not well formed creates nothing. A path longer than the platform takes is not well
// formed: cutting it would check or create another folder than the one given.
FolderWalk WalkFolder(std::string_view path, bool checkOnly,
                      PathPlatform platform = HostPathPlatform());
inline int WalkFolderPath(std::string_view path, bool checkOnly,
                          PathPlatform platform = HostPathPlatform()) {
    return WalkFolder(path, checkOnly, platform).code;
}

// Whether anything (a folder or a file) exists at the path on this system.
bool FolderPathExists(std::string_view path);

// A folder tree's path of an item ("C:/Users", "/home") in the form the path edit shows: native
// separators on Windows, a drive root with its backslash. Empty for an item that is not a local
// folder (no path, a network path).
std::string LocalFolderPath(std::string_view itemPath, PathPlatform platform = HostPathPlatform());
