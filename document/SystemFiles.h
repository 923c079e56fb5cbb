#pragma once

#include <cstddef>
#include <cstdint>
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

// Up to size bytes of the file at path from offset on; fewer at its end, none when it cannot be
// read. For a file known to be a regular one.
std::string ReadFileBytesAt(const std::string& path, std::uint64_t offset, std::size_t size);

// How many lines the file at path holds (a last line without a line end counts); -1 when it
// cannot be read. For a file known to be a regular one.
std::int64_t CountFileLines(const std::string& path);

// The process's working folder; empty when the system cannot say.
std::string WorkingFolder();
