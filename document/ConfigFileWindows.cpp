// Saving on Windows. Paths arrive as UTF-8 and go to the wide-character calls, so that any name
// works whatever the system's code page.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "document/ConfigFile.h"
#include "document/CrLfWriter.h"

namespace {

constexpr DWORD kChunk = 64 * 1024;

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          wide.data(), size);
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                          nullptr, nullptr);
    return text;
}

// The system's own text for an error, without its final full stop and line end.
std::string SystemMessage(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 && buffer ? std::wstring(buffer, length) : std::wstring();
    if (buffer) ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    if (text.empty()) return "Error " + std::to_string(error);
    return Narrow(text);
}

ConfigFileSave Failed(const std::string& step, DWORD error) {
    return {false, step + ": " + SystemMessage(error)};
}

class FileHandle {
  public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }
    void Reset(HANDLE handle) {
        Close();
        handle_ = handle;
    }
    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        const bool closed = !Valid() || ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle_;
};

// The named temporary file beside the target, deleted on every way out but a successful
// replacement, or when it must stay as the only complete copy.
class TemporaryFile {
  public:
    ~TemporaryFile() {
        handle.Close();
        if (!path.empty() && !keep) ::DeleteFileW(path.c_str());
    }
    DWORD Create(const std::wstring& folder, DWORD attributes) {
        const DWORD seed = ::GetCurrentProcessId() ^ ::GetTickCount();
        for (DWORD attempt = 0; attempt < 100; ++attempt) {
            wchar_t name[32];
            ::wsprintfW(name, L".corvid-save-%08lx.tmp",
                        static_cast<unsigned long>(seed + attempt));
            const std::wstring candidate = folder + L"\\" + name;
            handle.Reset(::CreateFileW(candidate.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                       CREATE_NEW, attributes, nullptr));
            if (handle.Valid()) {
                path = candidate;
                return 0;
            }
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return error;
        }
        return ERROR_FILE_EXISTS;
    }

    FileHandle handle;
    std::wstring path;
    bool keep = false;
};

bool WriteAll(HANDLE file, const char* data, std::size_t size, DWORD& error) {
    while (size > 0) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, data, piece, &written, nullptr)) {
            error = ::GetLastError();
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

class HandleSink : public ByteSink {
  public:
    explicit HandleSink(HANDLE file) : file_(file) {}
    bool Write(const char* data, std::size_t size) override {
        if (!WriteAll(file_, data, size, error_)) return false;
        written_ += size;
        return true;
    }
    DWORD Error() const { return error_; }
    std::uint64_t Written() const { return written_; }

  private:
    HANDLE file_;
    std::uint64_t written_ = 0;
    DWORD error_ = 0;
};

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return L".";
    if (slash == 2 && path[1] == L':') return path.substr(0, 3);  // "C:\"
    return path.substr(0, slash);
}

bool Seek(HANDLE file, std::uint64_t offset) {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN);
}

// Copies the temporary file from offset on into the original at the same offset, cuts the
// original at size and flushes it. 0 or the error; opened tells whether the original was opened
// for it (if not, it is as it was).
DWORD CopyInPlace(const std::wstring& from, const std::wstring& to, std::uint64_t offset,
                  std::uint64_t size, bool& opened) {
    opened = false;
    FileHandle source(::CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!source.Valid()) return ::GetLastError();
    FileHandle target(::CreateFileW(to.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!target.Valid()) return ::GetLastError();
    opened = true;
    if (!Seek(source.Get(), offset) || !Seek(target.Get(), offset)) return ::GetLastError();
    std::vector<char> chunk(kChunk * 16);
    for (std::uint64_t at = offset; at < size;) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::uint64_t>(chunk.size(), size - at));
        if (!::ReadFile(source.Get(), chunk.data(), want, &got, nullptr)) return ::GetLastError();
        if (got == 0) return ERROR_HANDLE_EOF;
        DWORD error = 0;
        if (!WriteAll(target.Get(), chunk.data(), got, error)) return error;
        at += got;
    }
    if (!Seek(target.Get(), size) || !::SetEndOfFile(target.Get()) ||
        !::FlushFileBuffers(target.Get()))
        return ::GetLastError();
    if (!target.Close()) return ::GetLastError();
    return 0;
}

}  // namespace

ConfigFileSave AppendToConfigFile(const std::string& path, std::string_view block) {
    const std::wstring target = Wide(path);
    if (target.empty()) return Failed("The file cannot be reached", ERROR_INVALID_NAME);

    // Opened for writing too: a file the user may not write is refused here, before anything
    // happens. Others may go on reading and writing it meanwhile, as they could before.
    FileHandle original(::CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!original.Valid()) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) return Failed("The file cannot be opened", error);
    }
    // The new file starts with the old one's attributes: a replacement takes them over anyway,
    // but not every implementation of it does.
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (original.Valid()) {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(original.Get(), &info))
            return Failed("The file cannot be opened", ::GetLastError());
        if (::GetFileType(original.Get()) != FILE_TYPE_DISK ||
            (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            return {false, "The file cannot be opened: It is not a regular file"};
        // The system refuses to write a read-only file; this says so even where it does not.
        if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            return Failed("The file cannot be opened", ERROR_ACCESS_DENIED);
        constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if (info.dwFileAttributes & kKept) attributes = info.dwFileAttributes & kKept;
        unsigned char head[4];
        DWORD got = 0;
        if (!::ReadFile(original.Get(), head, sizeof head, &got, nullptr) ||
            !Seek(original.Get(), 0))
            return Failed("The file cannot be read", ::GetLastError());
        if (const char* encoding = WideEncoding(head, got))
            return {false, WideEncodingRefusal(encoding)};
    }

    const std::wstring folder = FolderOf(target);
    TemporaryFile temporary;
    if (const DWORD error = temporary.Create(folder, attributes); error != 0)
        return Failed("No temporary file can be made in the folder " + Narrow(folder), error);

    HandleSink sink(temporary.handle.Get());
    CrLfWriter writer(sink);
    const auto writeFailed = [&] {
        return Failed("The new content cannot be written", sink.Error());
    };
    std::uint64_t unchanged = 0;  // bytes at the start that the original holds already
    if (original.Valid()) {
        std::vector<char> chunk(kChunk);
        for (;;) {
            DWORD got = 0;
            if (!::ReadFile(original.Get(), chunk.data(), kChunk, &got, nullptr))
                return Failed("The file cannot be read", ::GetLastError());
            if (got == 0) break;
            if (!writer.Put(chunk.data(), got)) return writeFailed();
        }
        if (!writer.EndLine()) return writeFailed();
        unchanged = std::min(writer.UnchangedPrefix(), writer.BytesPut());
    }
    if (!block.empty()) {
        if (!writer.Put(block.data(), block.size()) || !writer.EndLine()) return writeFailed();
    }
    if (!writer.Flush()) return writeFailed();
    if (!::FlushFileBuffers(temporary.handle.Get()))
        return Failed("The new content cannot be flushed to disk", ::GetLastError());
    if (!temporary.handle.Close())
        return Failed("The new content cannot be written", ::GetLastError());

    if (!original.Valid()) {
        if (!::MoveFileExW(temporary.path.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return Failed("The file cannot be created", ::GetLastError());
        temporary.path.clear();
        return {true, {}};
    }
    original.Close();

    // The replaced file keeps its attributes, its security and its creation time.
    if (::ReplaceFileW(target.c_str(), temporary.path.c_str(), nullptr,
                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        temporary.path.clear();
        return {true, {}};
    }
    const DWORD replaceError = ::GetLastError();
    const auto keepTemporary = [&](DWORD error) {
        temporary.keep = true;
        ConfigFileSave save = Failed("The file cannot be written", error);
        save.reason +=
            ". It may be incomplete now; its complete new content is in " + Narrow(temporary.path);
        return save;
    };
    switch (replaceError) {
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
            // The original was moved away but the new content did not take its place.
            if (::MoveFileExW(temporary.path.c_str(), target.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                temporary.path.clear();
                return {true, {}};
            }
            return keepTemporary(::GetLastError());
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_ACCESS_DENIED:
            // Someone holds the file open without letting it be replaced, but lets it be written.
            break;
        default:
            return Failed("The file cannot be replaced", replaceError);
    }
    bool opened = false;
    if (const DWORD error = CopyInPlace(temporary.path, target, unchanged, sink.Written(), opened);
        error != 0)
        return opened ? keepTemporary(error) : Failed("The file cannot be replaced", replaceError);
    return {true, {}};
}
