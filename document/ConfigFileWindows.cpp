// Saving on Windows. Paths arrive as UTF-8 and go to the wide-character calls, so that any name
// works whatever the system's code page.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/ConfigFile.h"
#include "document/CrLfWriter.h"

namespace {

constexpr DWORD kChunk = 64 * 1024;

// Saves of this tool into one file take turns by an exclusive lock on this byte of it, far past any
// real content, so that no reader or writer of the content itself is ever stopped by it.
constexpr std::uint64_t kLockByte = std::uint64_t{1} << 62;
// How often a save starts again because another program changed the file while it was saved.
constexpr int kMostChanges = 5;

std::atomic<long long> lockWaitMs{20'000};
std::atomic<void (*)(const std::string&)> beforeChangeCheck{nullptr};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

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

using save_result::Refused;
using save_result::Saved;

ConfigFileSave Failed(const std::string& step, DWORD error) {
    return save_result::Failed(step, SystemMessage(error));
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

// A file beside target: in its folder as the path spells it.
std::wstring Beside(const std::wstring& target, const std::wstring& name) {
    const std::size_t slash = target.find_last_of(L"\\/");
    if (slash != std::wstring::npos) return target.substr(0, slash + 1) + name;
    if (target.size() >= 2 && target[1] == L':') return target.substr(0, 2) + name;  // "C:name"
    return name;
}

std::wstring Hex(std::uint64_t value, int digits) {
    std::wstring text(static_cast<std::size_t>(digits), L'0');
    for (int at = digits - 1; at >= 0 && value != 0; --at, value >>= 4)
        text[static_cast<std::size_t>(at)] = L"0123456789abcdef"[value & 0xf];
    return text;
}

// Which file a handle or path names: two names of one file give the same, a file that took
// another's place gives another.
struct FileId {
    DWORD volume = 0;
    std::uint64_t index = 0;
    bool operator==(const FileId&) const = default;
};

FileId IdOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {info.dwVolumeSerialNumber,
            (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

// What the file at path is now: 0, or the error.
DWORD InfoAt(const std::wstring& path, BY_HANDLE_FILE_INFORMATION& info) {
    // Attributes only: that takes part in no sharing, so no other program's handle is in the way.
    FileHandle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid() || !::GetFileInformationByHandle(file.Get(), &info)) return ::GetLastError();
    return 0;
}

// What a change of the file by another program would change.
struct FileState {
    FileId id;
    std::uint64_t size = 0;
    LONGLONG lastWrite = 0;
    LONGLONG change = 0;  // any change, attributes and security too
    bool operator==(const FileState&) const = default;
};

bool StateOf(HANDLE file, FileState& state) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandle(file, &info) ||
        !::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
        return false;
    state = {IdOf(info), (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
             basic.LastWriteTime.QuadPart, basic.ChangeTime.QuadPart};
    return true;
}

// A complete copy of new content is named after the file it belongs to, by its index:
// ".corvid-save-<index>-<unique>.tmp". A temporary file is named ".corvid-temp-<unique>.tmp" until
// it is complete and flushed, so that a save killed while writing it leaves nothing that looks
// like a complete copy.
std::wstring CopyNameStart(const FileId& id) {
    return L".corvid-save-" + Hex(id.index, 16) + L"-";
}

struct CopyFound {
    std::wstring path;
    FileId id;
    FILETIME lastWrite;
};

// The complete copies beside target that saves into the file id left, oldest first.
std::vector<CopyFound> CopiesOf(const std::wstring& target, const FileId& id) {
    const std::wstring start = CopyNameStart(id);
    std::vector<CopyFound> copies;
    WIN32_FIND_DATAW found;
    const HANDLE search =
        ::FindFirstFileExW(Beside(target, start + L"*.tmp").c_str(), FindExInfoBasic, &found,
                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return copies;
    do {
        const std::wstring name = found.cFileName;
        if (!name.starts_with(start) || !name.ends_with(L".tmp")) continue;  // a short name's match
        CopyFound copy{Beside(target, name), {}, {}};
        BY_HANDLE_FILE_INFORMATION info{};
        // The folder's listing may lag behind the file's own times.
        if (InfoAt(copy.path, info) != 0 || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        copy.id = IdOf(info);
        copy.lastWrite = info.ftLastWriteTime;
        copies.push_back(std::move(copy));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(copies.begin(), copies.end(), [](const CopyFound& a, const CopyFound& b) {
        const LONG order = ::CompareFileTime(&a.lastWrite, &b.lastWrite);
        return order != 0 ? order < 0 : a.path < b.path;
    });
    return copies;
}

std::chrono::system_clock::time_point TimePoint(const FILETIME& time) {
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;  // FILETIME's unit
    constexpr Ticks k1601To1970{116'444'736'000'000'000};
    const Ticks since1601{
        static_cast<long long>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime)};
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since1601 - k1601To1970));
}

// The temporary file beside the target, deleted on every way out but a successful replacement,
// or when it must stay as the only complete copy of the new content.
class TemporaryFile {
  public:
    ~TemporaryFile() {
        handle.Close();
        if (!path.empty() && !keep) ::DeleteFileW(path.c_str());
    }
    DWORD Create(const std::wstring& target, DWORD attributes) {
        static std::atomic<DWORD> made{0};
        const DWORD seed =
            (::GetCurrentProcessId() << 16) ^ ::GetTickCount() ^ (made++ * 0x9e3779b9u);
        for (DWORD attempt = 0; attempt < 100; ++attempt) {
            const std::wstring unique = Hex(seed + attempt, 8);
            const std::wstring candidate = Beside(target, L".corvid-temp-" + unique + L".tmp");
            handle.Reset(::CreateFileW(candidate.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                       CREATE_NEW, attributes, nullptr));
            if (handle.Valid()) {
                path = candidate;
                unique_ = unique;
                return 0;
            }
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return error;
        }
        return ERROR_FILE_EXISTS;
    }
    // Flushes the new content to disk and closes the file.
    std::optional<ConfigFileSave> Finish() {
        if (!::FlushFileBuffers(handle.Get()))
            return Failed("The new content cannot be flushed to disk", ::GetLastError());
        if (!handle.Close()) return Failed("The new content cannot be written", ::GetLastError());
        return std::nullopt;
    }
    // Gives the finished file the name of a complete copy of the new content of the file id.
    DWORD Complete(const std::wstring& target, const FileId& id) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::wstring name = Beside(
                target, CopyNameStart(id) + unique_ +
                            (attempt == 0 ? L"" : L"-" + std::to_wstring(attempt)) + L".tmp");
            if (::MoveFileExW(path.c_str(), name.c_str(), MOVEFILE_WRITE_THROUGH)) {
                path = name;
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

  private:
    std::wstring unique_;
};

OVERLAPPED LockPlace() {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(kLockByte);
    at.OffsetHigh = static_cast<DWORD>(kLockByte >> 32);
    return at;
}

// The file being saved, open for reading, and this tool's lock on it.
struct LockedFile {
    ~LockedFile() { Release(); }
    void Release() {
        // Unlocked before closing: the system frees a closed handle's locks only when it gets to
        // it.
        if (locked) {
            OVERLAPPED at = LockPlace();
            ::UnlockFileEx(handle.Get(), 0, 1, 0, &at);
            locked = false;
        }
        handle.Close();
    }

    FileHandle handle;
    BY_HANDLE_FILE_INFORMATION info{};
    bool locked = false;
};

std::string WaitText(long long ms) {
    if (ms % 1000 != 0) return std::to_string(ms) + " milliseconds";
    return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

ConfigFileSave KeptChanging() {
    return Refused("The file kept changing while it was being saved");
}

ConfigFileSave LockedTooLong(long long waitMs) {
    return Refused("The file is being saved by another program: it stayed locked for " +
                   WaitText(waitMs));
}

// The lock waits are timed on the monotonic clock in its finest unit: the tick count moves in
// whole milliseconds or coarser, so a wait timed with it can end before the time it was given.
using Clock = std::chrono::steady_clock;

Clock::time_point Deadline() {
    return Clock::now() + std::chrono::milliseconds(lockWaitMs.load());
}

// Replacing a file leaves its name free for an instant: the old file is moved away before the new
// one takes its place. A save that looked then would take the file for missing and create it, and
// the replacement would then fail or overwrite that. So replacing a file, and finding it missing
// and creating it, take turns under a mutex named after the entry: its folder's identity and its
// name, however the path spells them.
class NameGuard {
  public:
    explicit NameGuard(const std::wstring& target)
        : mutex_(::CreateMutexW(nullptr, FALSE, MutexName(target).c_str())),
          error_(mutex_ ? 0 : ::GetLastError()) {}
    NameGuard(const NameGuard&) = delete;
    NameGuard& operator=(const NameGuard&) = delete;
    ~NameGuard() {
        if (held_) ::ReleaseMutex(mutex_);
        if (mutex_) ::CloseHandle(mutex_);
    }
    // Waits for the mutex until deadline: empty, or the failure.
    std::optional<ConfigFileSave> Take(Clock::time_point deadline) {
        if (!mutex_) return Failed("The file cannot be locked", error_);
        for (;;) {
            // In whole milliseconds, rounded up; the wait may still end early by a tick.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            const DWORD wait = static_cast<DWORD>(
                std::clamp<long long>(left.count(), 0, static_cast<long long>(INFINITE - 1)));
            switch (::WaitForSingleObject(mutex_, wait)) {
                case WAIT_OBJECT_0:
                case WAIT_ABANDONED:  // its holder ended; what it guards is looked at anew anyway
                    held_ = true;
                    return std::nullopt;
                case WAIT_TIMEOUT:
                    if (Clock::now() < deadline) continue;
                    return LockedTooLong(lockWaitMs.load());
                default:
                    return Failed("The file cannot be locked", ::GetLastError());
            }
        }
    }

  private:
    static std::wstring MutexName(const std::wstring& target) {
        const std::size_t slash = target.find_last_of(L"\\/");
        std::wstring key = slash == std::wstring::npos ? target : target.substr(slash + 1);
        FileHandle folder(::CreateFileW(FolderOf(target).c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                        nullptr));
        BY_HANDLE_FILE_INFORMATION info{};
        if (folder.Valid() && ::GetFileInformationByHandle(folder.Get(), &info)) {
            const FileId id = IdOf(info);
            key = Hex(id.volume, 8) + Hex(id.index, 16) + L"\\" + key;
        } else {
            wchar_t full[MAX_PATH];
            const DWORD size = ::GetFullPathNameW(target.c_str(), MAX_PATH, full, nullptr);
            if (size > 0 && size < MAX_PATH) key.assign(full, size);
        }
        // Names differ from one another by case only in folders that ask for it.
        ::CharLowerBuffW(key.data(), static_cast<DWORD>(key.size()));
        std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
        for (const wchar_t c : key) {
            hash = (hash ^ static_cast<std::uint16_t>(c)) * 0x100000001b3u;
        }
        return L"Local\\corvid-save-" + Hex(hash, 16);
    }

    HANDLE mutex_;
    DWORD error_;
    bool held_ = false;
};

enum class Opened { kLocked, kMissing, kRefused };

// Opens the file at target for reading and takes this tool's lock on it, waiting for another save
// that holds it. That save may replace the file meanwhile; the handle then names the old one, which
// is dropped for the file that target names now. forWriting refuses a file that cannot be written.
Opened OpenLocked(const std::wstring& target, LockedFile& file, ConfigFileSave& refusal,
                  bool forWriting = true) {
    const long long waitMs = lockWaitMs.load();
    const Clock::time_point deadline = Deadline();
    for (int tries = 0;; ++tries) {
        file.Release();
        // Others' saves may keep this one starting again, but not for ever.
        if (tries >= 10 && Clock::now() >= deadline) {
            refusal = KeptChanging();
            return Opened::kRefused;
        }
        // Shared in every way: other programs go on reading and writing the file meanwhile, as
        // they could before, and it can still be replaced while the lock is held.
        file.handle.Reset(
            ::CreateFileW(target.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!file.handle.Valid()) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_NOT_FOUND) {
                refusal = Failed("The file cannot be opened", error);
                return Opened::kRefused;
            }
            // Missing, or being replaced this instant: looked at again while it cannot be.
            NameGuard guard(target);
            if (auto failed = guard.Take(deadline)) {
                refusal = *failed;
                return Opened::kRefused;
            }
            if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
                ::GetLastError() == ERROR_FILE_NOT_FOUND)
                return Opened::kMissing;
            continue;
        }
        if (!::GetFileInformationByHandle(file.handle.Get(), &file.info)) {
            refusal = Failed("The file cannot be opened", ::GetLastError());
            return Opened::kRefused;
        }
        if (::GetFileType(file.handle.Get()) != FILE_TYPE_DISK ||
            (file.info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            refusal = Refused("The file cannot be opened: It is not a regular file");
            return Opened::kRefused;
        }
        // The system refuses to write a read-only file; this says so even where it does not.
        if (forWriting && (file.info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
            refusal = Failed("The file cannot be opened", ERROR_ACCESS_DENIED);
            return Opened::kRefused;
        }
        // A file the user may not write, or that another program keeps others from writing, is
        // refused here, before anything happens. (The handle above only reads: one that writes
        // could keep the file from being replaced.)
        if (forWriting) {
            FileHandle probe(::CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!probe.Valid()) {
                const DWORD error = ::GetLastError();
                if (error == ERROR_FILE_NOT_FOUND) continue;  // replaced this instant
                refusal = Failed("The file cannot be opened", error);
                return Opened::kRefused;
            }
        }

        for (;;) {
            OVERLAPPED at = LockPlace();
            if (::LockFileEx(file.handle.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                             0, 1, 0, &at)) {
                file.locked = true;
                break;
            }
            const DWORD error = ::GetLastError();
            // A file system without byte-range locks: saves into it cannot take turns, but the
            // check for changes before the replacement still stands.
            if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION) break;
            if (error != ERROR_LOCK_VIOLATION) {
                refusal = Failed("The file cannot be locked", error);
                return Opened::kRefused;
            }
            if (Clock::now() >= deadline) {
                refusal = LockedTooLong(waitMs);
                return Opened::kRefused;
            }
            ::Sleep(10);
        }

        BY_HANDLE_FILE_INFORMATION now{};
        const DWORD error = InfoAt(target, now);
        if (error == 0 && IdOf(now) == IdOf(file.info)) return Opened::kLocked;
        if (error != 0 && error != ERROR_FILE_NOT_FOUND) {
            refusal = Failed("The file cannot be opened", error);
            return Opened::kRefused;
        }
    }
}

// Where the new content goes while a save makes it from the old: into sink, noting in unchanged
// how many bytes at the start the old file already holds as they are. old is the file being
// saved, read from its start; INVALID_HANDLE_VALUE when there is none yet. A failure when it
// cannot be made.
using NewContent = std::function<std::optional<ConfigFileSave>(HANDLE old, HandleSink& sink,
                                                               std::uint64_t& unchanged)>;

// How far writing new content into a file got.
struct InPlace {
    DWORD error = 0;
    bool opened = false;   // the file was opened for writing
    bool touched = false;  // and may have been changed
};

// Copies from on, from offset to size, into the same bytes of to, cuts to at size and flushes it.
InPlace WriteInPlace(const std::wstring& from, const std::wstring& to, std::uint64_t offset,
                     std::uint64_t size) {
    InPlace result;
    const auto failed = [&] {
        result.error = ::GetLastError();
        return result;
    };
    FileHandle source(::CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!source.Valid()) return failed();
    FileHandle target(::CreateFileW(to.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!target.Valid()) return failed();
    result.opened = true;
    // The writes leave the file's last-write time as it was until the end, so that the copy of a
    // save killed meanwhile is still the younger of the two (see FindInterruptedSaves). Wine does
    // not keep this: there every write sets the time.
    FILETIME unchangedTime{0xFFFFFFFF, 0xFFFFFFFF};
    ::SetFileTime(target.Get(), nullptr, nullptr, &unchangedTime);
    LARGE_INTEGER oldSize{};
    if (!::GetFileSizeEx(target.Get(), &oldSize)) return failed();
    if (size > static_cast<std::uint64_t>(oldSize.QuadPart)) {
        // The space it grows by, taken before any byte changes. A file system that cannot reserve
        // says so otherwise; then the writes find out.
        FILE_ALLOCATION_INFO space{};
        space.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
        if (!::SetFileInformationByHandle(target.Get(), FileAllocationInfo, &space, sizeof space)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) {
                result.error = error;
                return result;
            }
        }
    }
    result.touched = true;
    if (!Seek(source.Get(), offset) || !Seek(target.Get(), offset)) return failed();
    std::vector<char> chunk(kChunk * 16);
    for (std::uint64_t at = offset; at < size;) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::uint64_t>(chunk.size(), size - at));
        if (!::ReadFile(source.Get(), chunk.data(), want, &got, nullptr)) return failed();
        if (got == 0) {
            result.error = ERROR_HANDLE_EOF;
            return result;
        }
        if (!WriteAll(target.Get(), chunk.data(), got, result.error)) return result;
        at += got;
    }
    if (!Seek(target.Get(), size) || !::SetEndOfFile(target.Get())) return failed();
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    ::SetFileTime(target.Get(), nullptr, nullptr, &now);  // else it keeps the old one: no harm
    if (!::FlushFileBuffers(target.Get()) || !target.Close()) return failed();
    return result;
}

ConfigFileSave LeftIncomplete(const std::string& step, DWORD error, const std::wstring& copy) {
    ConfigFileSave save = Failed(step, error);
    save.reason += ". It may be incomplete now; its complete new content is in " + Narrow(copy);
    save.untouched = false;
    save.copy = Narrow(copy);
    return save;
}

// A save into a file that does not exist yet. false when another one created it meanwhile.
bool Create(const std::wstring& target, const NewContent& write, ConfigFileSave& outcome) {
    TemporaryFile temporary;
    if (const DWORD error = temporary.Create(target, FILE_ATTRIBUTE_NORMAL); error != 0) {
        outcome = Failed("No temporary file can be made in the folder " + Narrow(FolderOf(target)),
                         error);
        return true;
    }
    HandleSink sink(temporary.handle.Get());
    std::uint64_t unchanged = 0;
    if (auto failed = write(INVALID_HANDLE_VALUE, sink, unchanged)) {
        outcome = *failed;
        return true;
    }
    if (auto failed = temporary.Finish()) {
        outcome = *failed;
        return true;
    }
    // Not over a file that appeared meanwhile, another save's perhaps: this one starts again
    // from it, and takes turns with the others from then on.
    NameGuard guard(target);
    if (auto failed = guard.Take(Deadline())) {
        outcome = *failed;
        return true;
    }
    if (::MoveFileExW(temporary.path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        temporary.path.clear();
        outcome = Saved();
        return true;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
    outcome = Failed("The file cannot be created", error);
    return true;
}

FileStamp StampFrom(const BY_HANDLE_FILE_INFORMATION& info) {
    return {true, (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
            static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                      info.ftLastWriteTime.dwLowDateTime),
            IdOf(info).index};
}

ConfigFileSave ChangedSinceRead() {
    return Refused("The file was changed after it was read; read it again to see the change");
}

// One try at a save. false when the file changed meanwhile, so the save must start again.
// expected, when given, is what the file must still be (a missing file: one that does not exist).
bool Attempt(const std::wstring& target, const NewContent& write, const FileStamp* expected,
             ConfigFileSave& outcome) {
    LockedFile original;
    switch (OpenLocked(target, original, outcome)) {
        case Opened::kRefused:
            return true;
        case Opened::kMissing:
            if (expected && expected->exists) {
                outcome = ChangedSinceRead();
                return true;
            }
            return Create(target, write, outcome);
        case Opened::kLocked:
            break;
    }
    if (expected && StampFrom(original.info) != *expected) {
        outcome = ChangedSinceRead();
        return true;
    }
    const FileId id = IdOf(original.info);
    if (const std::vector<CopyFound> copies = CopiesOf(target, id); !copies.empty()) {
        // Saving now would drop that content, or have it written over this save's later.
        outcome = Refused(
            "An earlier save into this file was interrupted; its complete new content is in " +
            Narrow(copies.front().path));
        outcome.interrupted = true;
        outcome.copy = Narrow(copies.front().path);
        return true;
    }
    FileState before;
    if (!StateOf(original.handle.Get(), before)) {
        outcome = Failed("The file cannot be read", ::GetLastError());
        return true;
    }
    // The new file starts with the old one's attributes: a replacement takes them over anyway,
    // but not every implementation of it does.
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (original.info.dwFileAttributes & kKept) attributes = original.info.dwFileAttributes & kKept;

    TemporaryFile temporary;
    if (const DWORD error = temporary.Create(target, attributes); error != 0) {
        outcome = Failed("No temporary file can be made in the folder " + Narrow(FolderOf(target)),
                         error);
        return true;
    }
    HandleSink sink(temporary.handle.Get());
    std::uint64_t unchanged = 0;
    if (auto failed = write(original.handle.Get(), sink, unchanged)) {
        outcome = *failed;
        return true;
    }
    if (auto failed = temporary.Finish()) {
        outcome = *failed;
        return true;
    }

    // Checked as late as can be: what another program writes after it is lost.
    const auto unchangedSinceRead = [&] {
        if (const auto hook = beforeChangeCheck.load()) hook(Narrow(target));
        FileState now;
        BY_HANDLE_FILE_INFORMATION atPath{};
        return StateOf(original.handle.Get(), now) && now == before &&
               InfoAt(target, atPath) == 0 && IdOf(atPath) == id;
    };
    DWORD replaceError = 0;
    {
        NameGuard guard(target);
        if (auto failed = guard.Take(Deadline())) {
            outcome = *failed;
            return true;
        }
        if (!unchangedSinceRead()) return false;
        // The replaced file keeps its attributes, its security and its creation time. The lock
        // stays held through it: its handle shares deleting, and it goes with the old file.
        if (::ReplaceFileW(target.c_str(), temporary.path.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            temporary.path.clear();
            outcome = Saved();
            return true;
        }
        replaceError = ::GetLastError();
        if (replaceError == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
            replaceError == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
            // The original was moved away but the new content did not take its place.
            if (::MoveFileExW(temporary.path.c_str(), target.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                temporary.path.clear();
                outcome = Saved();
                return true;
            }
            const DWORD error = ::GetLastError();
            temporary.keep = true;
            temporary.Complete(target, id);  // under its temporary name if not
            outcome = Failed("The file cannot be replaced", error);
            outcome.reason +=
                ". It may be missing now; its complete new content is in " + Narrow(temporary.path);
            outcome.untouched = false;
            outcome.copy = Narrow(temporary.path);
            return true;
        }
    }
    // Someone holds the file open without letting it be replaced, but lets it be written.
    if (replaceError != ERROR_UNABLE_TO_REMOVE_REPLACED &&
        replaceError != ERROR_SHARING_VIOLATION && replaceError != ERROR_ACCESS_DENIED) {
        outcome = Failed("The file cannot be replaced", replaceError);
        return true;
    }

    // Written into the file itself. The complete new content stays beside it meanwhile, named as
    // this file's, for the next save to find if this one is killed in the middle.
    if (const DWORD error = temporary.Complete(target, id); error != 0) {
        outcome = Failed("The file cannot be replaced", replaceError);
        return true;
    }
    if (!unchangedSinceRead()) return false;
    const InPlace written = WriteInPlace(temporary.path, target, unchanged, sink.Written());
    if (written.error != 0) {
        if (written.touched) {
            temporary.keep = true;
            outcome = LeftIncomplete("The file cannot be written", written.error, temporary.path);
        } else {
            outcome = Failed(
                written.opened ? "The file cannot be written" : "The file cannot be replaced",
                written.opened ? written.error : replaceError);
        }
        return true;
    }
    // Removed before the lock goes (the temporary file's destructor runs first). Should that fail,
    // the next save reports the copy, whose content the file has already.
    ::DeleteFileW(temporary.path.c_str());
    temporary.path.clear();
    outcome = Saved();
    return true;
}

ConfigFileSave Save(const std::string& path, const NewContent& write,
                    const FileStamp* expected = nullptr) {
    const std::wstring target = Wide(path);
    if (target.empty()) return Failed("The file cannot be reached", ERROR_INVALID_NAME);
    for (int changes = 0; changes <= kMostChanges; ++changes) {
        ConfigFileSave outcome;
        if (Attempt(target, write, expected, outcome)) return outcome;
    }
    return KeptChanging();
}

// A refusal when the file starts with a UTF-16 or UTF-32 byte-order mark; old is read from its
// start again afterwards.
std::optional<ConfigFileSave> RefuseWideText(HANDLE old) {
    unsigned char head[4];
    DWORD got = 0;
    if (!::ReadFile(old, head, sizeof head, &got, nullptr) || !Seek(old, 0))
        return Failed("The file cannot be read", ::GetLastError());
    if (const char* encoding = WideEncoding(head, got))
        return Refused(WideEncodingRefusal(encoding));
    return std::nullopt;
}

// The old content followed by block, every line end made CR LF.
NewContent Appended(std::string_view block) {
    return [block](HANDLE old, HandleSink& sink,
                   std::uint64_t& unchanged) -> std::optional<ConfigFileSave> {
        CrLfWriter writer(sink);
        const auto writeFailed = [&] {
            return Failed("The new content cannot be written", sink.Error());
        };
        if (old != INVALID_HANDLE_VALUE) {
            if (auto refused = RefuseWideText(old)) return refused;
            std::vector<char> chunk(kChunk);
            for (;;) {
                DWORD got = 0;
                if (!::ReadFile(old, chunk.data(), kChunk, &got, nullptr))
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
        return std::nullopt;
    };
}

// Copies the bytes [from, to) of old into sink.
std::optional<ConfigFileSave> CopyRange(HANDLE old, std::uint64_t from, std::uint64_t to,
                                        HandleSink& sink, std::vector<char>& chunk) {
    if (!Seek(old, from)) return Failed("The file cannot be read", ::GetLastError());
    while (from < to) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::uint64_t>(chunk.size(), to - from));
        if (!::ReadFile(old, chunk.data(), want, &got, nullptr))
            return Failed("The file cannot be read", ::GetLastError());
        // Shorter than it was: it changed meanwhile.
        if (got == 0) return Failed("The file cannot be read", ERROR_HANDLE_EOF);
        if (!sink.Write(chunk.data(), got))
            return Failed("The new content cannot be written", sink.Error());
        from += got;
    }
    return std::nullopt;
}

// The old content without the ranges, with block where the first of them began; every other
// byte as it was. With no range (or no old file), block appended as Appended appends it.
NewContent Edited(const std::vector<ByteRange>& remove, std::string_view block) {
    if (remove.empty()) return Appended(block);
    return [&remove, block](HANDLE old, HandleSink& sink,
                            std::uint64_t& unchanged) -> std::optional<ConfigFileSave> {
        if (old == INVALID_HANDLE_VALUE) return Appended(block)(old, sink, unchanged);
        if (auto refused = RefuseWideText(old)) return refused;
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(old, &size))
            return Failed("The file cannot be read", ::GetLastError());
        std::vector<char> chunk(kChunk * 16);
        std::uint64_t at = 0;
        for (std::size_t i = 0; i < remove.size(); ++i) {
            if (auto failed = CopyRange(old, at, remove[i].offset, sink, chunk)) return failed;
            if (i == 0 && !sink.Write(block.data(), block.size()))
                return Failed("The new content cannot be written", sink.Error());
            at = remove[i].offset + remove[i].size;
        }
        if (auto failed =
                CopyRange(old, at, static_cast<std::uint64_t>(size.QuadPart), sink, chunk))
            return failed;
        unchanged = remove.front().offset;
        return std::nullopt;
    };
}

// How many bytes at the start two files have in common: 0 or the error.
DWORD CommonPrefix(HANDLE a, HANDLE b, std::uint64_t& common) {
    common = 0;
    std::vector<char> x(kChunk), y(kChunk);
    for (;;) {
        DWORD gotA = 0, gotB = 0;
        if (!::ReadFile(a, x.data(), kChunk, &gotA, nullptr) ||
            !::ReadFile(b, y.data(), kChunk, &gotB, nullptr))
            return ::GetLastError();
        const DWORD both = std::min(gotA, gotB);
        const auto differ = std::mismatch(x.begin(), x.begin() + both, y.begin()).first;
        common += static_cast<std::uint64_t>(differ - x.begin());
        if (differ != x.begin() + both || gotA != kChunk || gotB != kChunk) return 0;
    }
}

ConfigFileSave NotACopyOfTheFile() {
    return Refused(
        "The copy cannot be used: It is not one that an interrupted save into this file left");
}

// Opens and locks the file at path for work on the copy of an interrupted save into it. The
// failure when that cannot be done or copy is not such a copy.
std::optional<ConfigFileSave> LockForCopy(const std::wstring& target, const std::wstring& copy,
                                          LockedFile& file, bool forWriting) {
    if (target.empty() || copy.empty())
        return Failed("The file cannot be reached", ERROR_INVALID_NAME);
    ConfigFileSave refusal;
    switch (OpenLocked(target, file, refusal, forWriting)) {
        case Opened::kRefused:
            return refusal;
        case Opened::kMissing:
            return Failed("The file cannot be opened", ERROR_FILE_NOT_FOUND);
        case Opened::kLocked:
            break;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (InfoAt(copy, info) != 0) return NotACopyOfTheFile();
    for (const CopyFound& found : CopiesOf(target, IdOf(file.info)))
        if (found.id == IdOf(info)) return std::nullopt;
    return NotACopyOfTheFile();
}

}  // namespace

ConfigFileSave AppendToConfigFile(const std::string& path, std::string_view block) {
    return Save(path, Appended(block));
}

ConfigFileSave ReplaceFileContent(const std::string& path, std::string_view content) {
    return Save(
        path,
        [content](HANDLE old, HandleSink& sink,
                  std::uint64_t& unchanged) -> std::optional<ConfigFileSave> {
            unchanged = 0;
            if (old != INVALID_HANDLE_VALUE) {
                // Read only as far as the old content agrees with the new.
                std::vector<char> chunk(kChunk);
                for (;;) {
                    DWORD got = 0;
                    if (!::ReadFile(old, chunk.data(), kChunk, &got, nullptr))
                        return Failed("The file cannot be read", ::GetLastError());
                    const std::string_view rest = content.substr(unchanged);
                    const std::size_t both = std::min<std::size_t>(got, rest.size());
                    const std::size_t same = static_cast<std::size_t>(
                        std::mismatch(rest.begin(), rest.begin() + both, chunk.begin()).first -
                        rest.begin());
                    unchanged += same;
                    if (same < both || got < kChunk || unchanged == content.size()) break;
                }
            }
            if (!sink.Write(content.data(), content.size()))
                return Failed("The new content cannot be written", sink.Error());
            return std::nullopt;
        });
}

ConfigFileSave EditConfigFile(const std::string& path, const std::vector<ByteRange>& remove,
                              std::string_view block, const FileStamp& expected) {
    for (std::size_t i = 0; i < remove.size(); ++i) {
        const ByteRange& range = remove[i];
        if (range.size == 0 || range.size > expected.size ||
            range.offset > expected.size - range.size ||
            (i > 0 && range.offset < remove[i - 1].offset + remove[i - 1].size))
            return Refused("The lines to replace do not fit the file as it was read");
    }
    return Save(path, Edited(remove, block), &expected);
}

FileStamp StampOf(const std::string& path) {
    const std::wstring target = Wide(path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (target.empty() || InfoAt(target, info) != 0) return {};
    return StampFrom(info);
}

std::vector<InterruptedSave> FindInterruptedSaves(const std::string& path) {
    const std::wstring target = Wide(path);
    std::vector<InterruptedSave> found;
    BY_HANDLE_FILE_INFORMATION file{};
    if (target.empty() || InfoAt(target, file) != 0) return found;
    for (const CopyFound& copy : CopiesOf(target, IdOf(file)))
        found.push_back(
            {Narrow(copy.path), TimePoint(copy.lastWrite), TimePoint(file.ftLastWriteTime)});
    return found;
}

ConfigFileSave FinishInterruptedSave(const std::string& path, const std::string& copy) {
    const std::wstring target = Wide(path);
    const std::wstring from = Wide(copy);
    LockedFile original;
    if (auto refused = LockForCopy(target, from, original, true)) return *refused;

    FileHandle source(::CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (!source.Valid() || !::GetFileSizeEx(source.Get(), &size))
        return Failed("The copy cannot be read", ::GetLastError());
    std::uint64_t common = 0;
    if (const DWORD error = CommonPrefix(source.Get(), original.handle.Get(), common); error != 0)
        return Failed("The file cannot be read", error);
    source.Close();

    const InPlace written =
        WriteInPlace(from, target, common, static_cast<std::uint64_t>(size.QuadPart));
    if (written.error != 0)
        return written.touched ? LeftIncomplete("The file cannot be written", written.error, from)
                               : Failed("The file cannot be written", written.error);
    if (!::DeleteFileW(from.c_str())) {
        ConfigFileSave save = Failed("The copy cannot be removed", ::GetLastError());
        save.reason += ". The file has its content now";
        save.untouched = false;
        save.copy = copy;
        return save;
    }
    return Saved();
}

ConfigFileSave DiscardInterruptedSave(const std::string& path, const std::string& copy) {
    const std::wstring target = Wide(path);
    const std::wstring from = Wide(copy);
    LockedFile original;
    if (auto refused = LockForCopy(target, from, original, false)) return *refused;
    if (!::DeleteFileW(from.c_str())) return Failed("The copy cannot be removed", ::GetLastError());
    return Saved();
}

void SetSaveLockWait(std::chrono::milliseconds wait) {
    lockWaitMs = std::max<long long>(0, wait.count());
}

void SetBeforeChangeCheck(void (*hook)(const std::string& path)) {
    beforeChangeCheck = hook;
}
