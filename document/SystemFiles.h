#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// File calls besides the save, for names as the system takes them: the bytes of the name on POSIX
// (which need not be UTF-8), UTF-8 on Windows.

// What reading the start of a file gave.
struct FileStart {
    bool read = false;
    bool folder = false;  // the path names a folder, which is not read
    std::string bytes;    // at most the limit
    // When not read: the step that failed and the system's reason, e.g.
    // "The file cannot be opened: No such file or directory".
    std::string reason;
};

// Reads at most limit bytes from the start of the file at path.
FileStart ReadFileStart(const std::string& path, std::size_t limit);

// What reading a file piece by piece gave: read, or folder and reason as FileStart has them.
struct FilePieces {
    bool read = false;
    bool folder = false;
    std::string reason;
};

// Hands the file at path to take in pieces of at most piece bytes, in order, until its end or
// until take returns false (which still counts as read). Only a regular file is read, and it is
// opened without waiting, so a pipe without a writer cannot hold the caller up; memory stays at
// one piece whatever the file's size.
FilePieces ReadFilePieces(const std::string& path, std::size_t piece,
                          const std::function<bool(std::string_view)>& take);

// The process's working folder; empty when the system cannot say.
std::string WorkingFolder();
