#pragma once

#include <cstddef>
#include <string>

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

// The process's working folder; empty when the system cannot say.
std::string WorkingFolder();
