#include "document/SystemFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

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

FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    FileStart result;
    const std::filesystem::path name = SystemPath(path);
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) {
        result.folder = true;
        result.reason = "The path is a folder";
        return result;
    }
    errno = 0;
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        result.reason = "The file cannot be opened: " + Reason(errno);
        return result;
    }
    // In pieces: the limit is far above what a file usually holds, and a pipe tells no size.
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
