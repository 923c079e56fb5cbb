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
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

std::string Reason(int error) {
    return error != 0 ? std::strerror(error) : "unknown reason";
}
}  // namespace

#ifndef _WIN32
FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    FileStart result;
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
    // In pieces: the limit is far above what a file usually holds.
    char piece[64 * 1024];
    while (result.bytes.size() < limit) {
        const ssize_t got =
            ::read(fd, piece, std::min(sizeof piece, limit - result.bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.reason = "The file cannot be read: " + Reason(errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        result.bytes.append(piece, static_cast<std::size_t>(got));
    }
    ::close(fd);
    result.read = true;
    return result;
}
#else
FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    FileStart result;
    const std::filesystem::path name = SystemPath(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    if (std::filesystem::is_directory(status)) {
        result.folder = true;
        result.reason = "The path is a folder";
        return result;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        result.reason = "The file cannot be opened: It is not a regular file";
        return result;
    }
    errno = 0;
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        result.reason = "The file cannot be opened: " + Reason(errno);
        return result;
    }
    // In pieces: the limit is far above what a file usually holds.
    char piece[64 * 1024];
    errno = 0;
    while (result.bytes.size() < limit && in) {
        const std::size_t want = std::min(sizeof piece, limit - result.bytes.size());
        in.read(piece, static_cast<std::streamsize>(want));
        result.bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        result.reason = "The file cannot be read: " + Reason(errno);
        result.bytes.clear();
        return result;
    }
    result.read = true;
    return result;
}
#endif

std::string ReadFileBytesAt(const std::string& path, std::uint64_t offset, std::size_t size) {
    std::ifstream in(SystemPath(path), std::ios::binary);
    std::string bytes(size, '\0');
    if (!in.seekg(static_cast<std::streamoff>(offset))) return {};
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

std::int64_t CountFileLines(const std::string& path) {
    std::ifstream in(SystemPath(path), std::ios::binary);
    if (!in) return -1;
    std::vector<char> piece(1 << 20);
    std::int64_t lines = 0;
    char last = '\n';
    while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        lines += std::count(piece.data(), piece.data() + got, '\n');
        last = piece[got - 1];
    }
    if (in.bad()) return -1;
    return lines + (last != '\n' ? 1 : 0);
}

std::string WorkingFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return {};
#ifdef _WIN32
    const std::u8string utf8 = folder.generic_u8string();  // "C:/...", as Qt gives it
    return std::string(utf8.begin(), utf8.end());
#else
    return folder.native();
#endif
}
