/*
 * Reads files by UTF-8 path. ReadFilePieces streams a regular file's bytes to a callback piece by
 * piece and reports why it cannot; ReadFileStart and CountFileLines are built on it. The POSIX and
 * Windows versions give the same messages and refuse folders and non-regular files before reading.
 * ReadFileBytesAt reads a window at an offset, and WorkingFolder gives the current folder.
 */
#include "document/SystemFiles.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace {
std::filesystem::path SystemPath(const std::string& path) {
#ifdef _WIN32
    // On Windows a narrow string is read in the local code page; passing it as u8string makes its
    // bytes count as UTF-8.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

std::string Reason(int error) {
    // An errno left at 0 gives "unknown reason" rather than a message for no error.
    return error != 0 ? std::strerror(error) : "unknown reason";
}
}  // namespace

#ifndef _WIN32
FilePieces ReadFilePieces(const std::string& path, std::size_t piece,
                          const std::function<bool(std::string_view)>& take) {
    FilePieces result;
    // Opened without waiting, so that a pipe without a writer cannot hold the tool up; anything
    // but a regular file is refused before a byte is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.reason = "The file cannot be opened: " + Reason(errno);
        return result;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        result.reason = "The file cannot be opened: " + Reason(errno);
        ::close(fd);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.folder = S_ISDIR(st.st_mode);
        result.reason = result.folder ? "The path is a folder"
                                      : "The file cannot be opened: It is not a regular file";
        ::close(fd);
        return result;
    }
    (void)::fcntl(fd, F_SETFL, 0);
    // The file is known to be regular and O_NONBLOCK was cleared just above, so reads block as
    // usual; a piece size of 0 still reads one byte at a time.
    std::string buffer(std::max<std::size_t>(piece, 1), '\0');
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // A read cut short by a signal is tried again, not reported.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.reason = "The file cannot be read: " + Reason(errno);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        // The callback returning false stops early; the file still counts as read.
        if (!take(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) break;
    }
    ::close(fd);
    result.read = true;
    return result;
}
#else
FilePieces ReadFilePieces(const std::string& path, std::size_t piece,
                          const std::function<bool(std::string_view)>& take) {
    FilePieces result;
    const std::filesystem::path name = SystemPath(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    if (std::filesystem::is_directory(status)) {
        result.folder = true;
        result.reason = "The path is a folder";
        return result;
    }
    // A path that does not exist gets past this check and fails at the open below.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        result.reason = "The file cannot be opened: It is not a regular file";
        return result;
    }
    // errno is cleared so that Reason reports what the open set, or "unknown reason".
    errno = 0;
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        result.reason = "The file cannot be opened: " + Reason(errno);
        return result;
    }
    std::string buffer(std::max<std::size_t>(piece, 1), '\0');
    errno = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        if (!take(std::string_view(buffer.data(), got))) break;
    }
    // The end of the file and a short last read set only failbit; badbit marks a real read error.
    if (in.bad()) {
        result.reason = "The file cannot be read: " + Reason(errno);
        return result;
    }
    result.read = true;
    return result;
}
#endif

FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    FileStart result;
    // In pieces: the limit is far above what a file usually holds.
    const FilePieces pieces =
        ReadFilePieces(path, 64 * 1024, [&result, limit](std::string_view piece) {
            // Keeps what still fits below limit; with limit 10 and 8 bytes held, 2 bytes of the
            // piece are kept and reading stops.
            result.bytes.append(piece.substr(0, limit - result.bytes.size()));
            return result.bytes.size() < limit;
        });
    result.read = pieces.read;
    result.folder = pieces.folder;
    result.reason = pieces.reason;
    // A failed read leaves no partial bytes behind.
    if (!result.read) result.bytes.clear();
    return result;
}

std::string ReadFileBytesAt(const std::string& path, std::uint64_t offset, std::size_t size) {
    std::ifstream in(SystemPath(path), std::ios::binary);
    std::string bytes(size, '\0');
    // A file that did not open also fails the seek, giving an empty string; a short read keeps
    // only gcount bytes.
    if (!in.seekg(static_cast<std::streamoff>(offset))) return {};
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

std::int64_t CountFileLines(const std::string& path) {
    std::int64_t lines = 0;
    // Starting at '\n' makes an empty file count 0 lines; "a\nb" counts 1 newline plus 1 for the
    // unterminated last line, giving 2.
    char last = '\n';
    const FilePieces read = ReadFilePieces(path, 1 << 20, [&](std::string_view piece) {
        lines += std::count(piece.begin(), piece.end(), '\n');
        // The callback is never given an empty piece, so back() always has a byte.
        last = piece.back();
        return true;
    });
    // -1 tells an unreadable file apart from an empty one.
    if (!read.read) return -1;
    return lines + (last != '\n' ? 1 : 0);
}

std::string WorkingFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // Empty when the current folder cannot be found.
    if (error) return {};
#ifdef _WIN32
    const std::u8string utf8 = folder.generic_u8string();  // "C:/...", as Qt gives it
    return std::string(utf8.begin(), utf8.end());
#else
    return folder.native();
#endif
}
