// Saving on Linux and other POSIX systems.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "document/ConfigFile.h"
#include "document/CrLfWriter.h"

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kReadChunk = 1 << 20;
// How often a save starts again because another program changed the file while it was saved,
// and because another save replaced the file while this one waited for it.
constexpr int kChangesAllowed = 5;
constexpr int kMovesAllowed = 100;
std::atomic<std::int64_t> lockWaitMs{20000};
std::atomic<void (*)(const std::string&)> beforeChangeCheck{nullptr};

// Names beside the file: a temporary file still being written, and a complete copy of new
// content, named after the file it belongs to (by its inode, which all its hard links share).
constexpr const char* kTemporaryPrefix = ".corvid-temp-";
constexpr const char* kCopyPrefix = ".corvid-save-";

using save_result::Refused;
using save_result::Saved;

ConfigFileSave Failed(const std::string& step, int error) {
    return save_result::Failed(step, std::strerror(error));
}

// Closes the descriptor when it goes out of scope, unless it was closed (and checked) already.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Reset(); }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

std::string UniqueSuffix(unsigned attempt) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::uint64_t mixed = (static_cast<std::uint64_t>(now) * 0x9E3779B97F4A7C15ULL) ^
                                (static_cast<std::uint64_t>(::getpid()) << 20) ^ attempt;
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (std::uint64_t v = mixed; suffix.size() < 8; v /= 36) suffix += kDigits[v % 36];
    return suffix;
}

std::string CopyPrefixFor(ino_t inode) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(inode));
    return std::string(kCopyPrefix) + hex + "-";
}

// The new content on its way: an unnamed file where the system offers one (a save killed before
// it is complete leaves nothing behind), else a temporary name. A name it got is removed on every
// way out but a successful rename or link, or when the file must stay as the only complete copy.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty() && !keep_) ::unlink(path_.c_str());
    }

    // Errno when no file can be made in folder.
    int Create(const std::string& folder, mode_t mode) {
        folder_ = folder;
#ifdef O_TMPFILE
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd_ >= 0) return 0;
#endif
        // No unnamed files here (an older kernel, or a file system without them).
        std::string path = folder + "/" + kTemporaryPrefix + "XXXXXX";
        fd_ = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd_ < 0) return errno;
        path_ = path;
        unnamed_ = false;
        return 0;
    }

    // Gives the complete content a name in its folder that starts with prefix; errno on failure.
    int Name(const std::string& prefix) {
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            const std::string path = folder_ + "/" + prefix + UniqueSuffix(attempt);
            const int done = unnamed_ ? LinkTo(path) : RenameTo(path);
            if (done == 0) {
                path_ = path;
                unnamed_ = false;
                return 0;
            }
            if (done != EEXIST) return done;
        }
        return EEXIST;
    }

    // Makes the content the file at target, which must not exist: EEXIST when it does now.
    int Become(const std::string& target) {
        const int done = unnamed_ ? LinkTo(target) : RenameTo(target);
        if (done == 0) Renamed();
        return done;
    }

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    void Renamed() {
        path_.clear();
        unnamed_ = false;
    }
    void Keep() { keep_ = true; }

  private:
    int LinkTo(const std::string& path) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        int done = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
#ifdef AT_EMPTY_PATH
        if (done != 0 && errno == ENOENT)  // no /proc: this needs privileges, but may work
            done = ::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
#endif
        return done == 0 ? 0 : errno;
    }
    // Renames the named temporary file, never over an existing file.
    int RenameTo(const std::string& path) {
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
        // A hard link refuses an existing name as well.
        if (::link(path_.c_str(), path.c_str()) != 0) return errno;
        ::unlink(path_.c_str());
        return 0;
    }

    int fd_ = -1;
    bool unnamed_ = true;
    std::string folder_;
    std::string path_;
    bool keep_ = false;
};

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file that writing to path reaches: path itself, or where its chain of symbolic links ends.
// Replacing the end of the chain keeps every link in place. The end may not exist yet.
bool FollowLinks(const std::string& path, std::string& target, int& error) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) return true;  // a new file, or a dangling link's target
            error = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode)) return true;
        std::vector<char> link(PATH_MAX + 1);
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size() - 1);
        if (length < 0) {
            error = errno;
            return false;
        }
        const std::string next(link.data(), static_cast<std::size_t>(length));
        target = next.starts_with('/') ? next : FolderOf(target) + "/" + next;
    }
    error = ELOOP;
    return false;
}

bool WriteAll(int fd, const char* data, std::size_t size, off_t offset, int& error) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += written;
        offset += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

ssize_t ReadAt(int fd, char* data, std::size_t size, off_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, data, size, offset);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Writes into the temporary file and starts writing a large file to disk while the rest is still
// being copied, so that the final fsync has little left to wait for.
class FileSink : public ByteSink {
  public:
    explicit FileSink(int fd) : fd_(fd) {}
    bool Write(const char* data, std::size_t size) override {
        if (!WriteAll(fd_, data, size, written_, error_)) return false;
        Wrote(static_cast<off_t>(size));
        return true;
    }
    // Appends size bytes of the file from at offset, which data holds too: copied inside the
    // kernel where it can (as cp does), which saves copying them through this process.
    bool CopyFrom(int from, off_t offset, const char* data, std::size_t size) {
        const std::uint64_t copied = CopyInKernel(from, offset, size);
        if (error_ != 0) return false;
        return Write(data + copied, size - static_cast<std::size_t>(copied));
    }

    // Appends as many as it can of size bytes of the file from at offset inside the kernel,
    // without reading them here, and gives how many: fewer where the system does not offer it
    // (the rest is for the caller to read and write) or the file ended; on a failure to write,
    // Error() is set.
    std::uint64_t CopyInKernel(int from, off_t offset, std::uint64_t size) {
        std::uint64_t copied = 0;
#ifdef __linux__
        while (kernelCopy_ && copied < size) {
            off_t in = offset + static_cast<off_t>(copied), out = written_;
            const std::size_t most = static_cast<std::size_t>(
                std::min<std::uint64_t>(size - copied, std::uint64_t{1} << 30));
            const ssize_t n = ::copy_file_range(from, &in, fd_, &out, most, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS &&
                errno != EOPNOTSUPP && errno != EBADF) {
                error_ = errno;
                break;
            }
            if (n < 0) kernelCopy_ = false;  // not offered here
            if (n <= 0) break;               // or the file got shorter: reading tells
            Wrote(n);
            copied += static_cast<std::uint64_t>(n);
        }
#else
        (void)from;
        (void)offset;
        (void)size;
#endif
        return copied;
    }

    int Error() const { return error_; }
    off_t Written() const { return written_; }

  private:
    void Wrote(off_t size) {
        written_ += size;
#ifdef __linux__
        if (written_ - startedToDisk_ >= kWriteBehind) {
            (void)::sync_file_range(fd_, startedToDisk_, written_ - startedToDisk_,
                                    SYNC_FILE_RANGE_WRITE);
            startedToDisk_ = written_;
        }
#endif
    }

    static constexpr off_t kWriteBehind = 8 << 20;
    int fd_;
    off_t written_ = 0;
    off_t startedToDisk_ = 0;
    int error_ = 0;
    bool kernelCopy_ = true;
};

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
    FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Valid()) (void)::fsync(folderFd.Get());
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::chrono::system_clock::time_point TimeOf(const struct timespec& t) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
}

// Copies the extended attributes (access lists among them) of one file to another; false when
// one of them cannot be given to the new file.
bool CopyAttributes(int from, int to) {
#ifdef __linux__
    ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size < 0) return errno == ENOTSUP || errno == ENOSYS;
    std::vector<char> names(static_cast<std::size_t>(size) + 1);
    size = ::flistxattr(from, names.data(), names.size());
    if (size < 0) return false;
    for (const char* name = names.data(); name < names.data() + size;
         name += std::strlen(name) + 1) {
        std::vector<char> value(256);
        ssize_t length;
        while ((length = ::fgetxattr(from, name, value.data(), value.size())) < 0 &&
               errno == ERANGE) {
            const ssize_t needed = ::fgetxattr(from, name, nullptr, 0);
            if (needed < 0) return false;
            value.resize(static_cast<std::size_t>(needed) + 1);
        }
        if (length < 0) {
            if (errno == ENODATA) continue;  // removed meanwhile
            return false;
        }
        if (::fsetxattr(to, name, value.data(), static_cast<std::size_t>(length), 0) != 0)
            return false;
    }
#else
    (void)from;
    (void)to;
#endif
    return true;
}

// The complete copies of new content in folder that belong to the file with inode, oldest first.
std::vector<InterruptedSave> CopiesFor(const std::string& folder, ino_t inode) {
    std::vector<InterruptedSave> copies;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return copies;
    const std::string prefix = CopyPrefixFor(inode);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        copies.push_back({path, TimeOf(st.st_mtim), {}});
    }
    ::closedir(dir);
    std::sort(copies.begin(), copies.end(),
              [](const InterruptedSave& a, const InterruptedSave& b) { return a.saved < b.saved; });
    return copies;
}

// The file a save is about: opened, locked against this tool's other saves, and as it was read.
struct LockedFile {
    std::string target;  // the file path names, at the end of its links
    std::string folder;
    FileDescriptor fd;          // the file; not valid while it does not exist
    FileDescriptor folderLock;  // the folder, locked while the file does not exist
    struct stat st {};
};

enum class Lock { Taken, Moved, Failed };

// Takes the lock by polling, so that a save held up by another one gives up in the end.
bool TakeLock(int fd) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(lockWaitMs.load());
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return errno == ENOLCK || errno == EINVAL;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string LockWaitText() {
    const std::int64_t ms = lockWaitMs.load();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds"
                          : std::to_string(ms) + " milliseconds";
}

// Opens and locks the file; Moved when path names another file by the time the lock is taken.
Lock OpenLocked(LockedFile& file, ConfigFileSave& failure) {
    file.fd.Reset(::open(file.target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    file.folderLock.Reset();
    if (!file.fd.Valid()) {
        if (errno != ENOENT) {
            failure = Failed("The file cannot be opened", errno);
            return Lock::Failed;
        }
        // A new file: two saves must not both create it.
        file.folderLock.Reset(::open(file.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (file.folderLock.Valid() && !TakeLock(file.folderLock.Get())) {
            failure.reason = "The folder " + file.folder +
                             " is being saved into by another program: it stayed locked for " +
                             LockWaitText();
            return Lock::Failed;
        }
        struct stat now;
        return ::stat(file.target.c_str(), &now) != 0 && errno == ENOENT ? Lock::Taken
                                                                        : Lock::Moved;
    }
    if (::fstat(file.fd.Get(), &file.st) != 0) {
        failure = Failed("The file cannot be opened", errno);
        return Lock::Failed;
    }
    // Opened without waiting, so that a pipe or device cannot hold the save up; refused unread.
    if (!S_ISREG(file.st.st_mode)) {
        failure.reason = "The file cannot be opened: It is not a regular file";
        return Lock::Failed;
    }
    (void)::fcntl(file.fd.Get(), F_SETFL, 0);
    if (!TakeLock(file.fd.Get())) {
        failure.reason =
            "The file is being saved by another program: it stayed locked for " + LockWaitText();
        return Lock::Failed;
    }
    // The other save may have replaced the file while this one waited; its content is read now.
    struct stat now;
    if (::stat(file.target.c_str(), &now) != 0 || !SameFile(now, file.st)) return Lock::Moved;
    if (::fstat(file.fd.Get(), &file.st) != 0) {
        failure = Failed("The file cannot be opened", errno);
        return Lock::Failed;
    }
    return Lock::Taken;
}

// Whether the file is still as it was read, and still the one that path names.
bool StillAsRead(const LockedFile& file) {
    if (const auto hook = beforeChangeCheck.load()) hook(file.target);
    struct stat now;
    if (!file.fd.Valid()) return ::stat(file.target.c_str(), &now) != 0 && errno == ENOENT;
    if (::fstat(file.fd.Get(), &now) != 0) return false;
    if (now.st_size != file.st.st_size || !SameTime(now.st_mtim, file.st.st_mtim) ||
        !SameTime(now.st_ctim, file.st.st_ctim))
        return false;
    return ::stat(file.target.c_str(), &now) == 0 && SameFile(now, file.st);
}

// Reserves the room the file grows by, without changing its size or content: the disk filling
// up then fails here, before any byte changes. Errno when there is no room; 0 also where the
// file system cannot reserve.
int Reserve(int fd, off_t oldSize, off_t newSize) {
#ifdef __linux__
    if (newSize <= oldSize) return 0;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, oldSize, newSize - oldSize) == 0) return 0;
    if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return errno;
#else
    (void)fd;
    (void)oldSize;
    (void)newSize;
#endif
    return 0;
}

// Writes the bytes of from from offset on into to at the same offset, cuts to at size, and
// flushes it. Errno on failure; touched tells whether to may have changed by then.
int CopyInPlace(int from, int to, off_t offset, off_t size, bool& touched) {
    touched = false;
    off_t at = offset;
#ifdef __linux__
    // In the kernel where it can; any refusal falls back to reading and writing.
    while (at < size) {
        off_t in = at, out = at;
        const ssize_t n =
            ::copy_file_range(from, &in, to, &out, static_cast<std::size_t>(size - at), 0);
        if (n < 0 && errno == EINTR) continue;
        touched = true;  // a refusal may come after part of a range was written
        if (n <= 0) break;
        at += n;
    }
#endif
    std::vector<char> chunk(kChunk * 16);
    while (at < size) {
        const ssize_t n = ReadAt(from, chunk.data(), std::min<off_t>(chunk.size(), size - at), at);
        if (n < 0) return errno;
        if (n == 0) return EIO;  // the copy is shorter than written: never expected
        int error = 0;
        touched = true;
        if (!WriteAll(to, chunk.data(), static_cast<std::size_t>(n), at, error)) return error;
        at += n;
    }
    struct stat st;
    if (::fstat(to, &st) == 0 && st.st_size != size) {
        touched = true;
        if (::ftruncate(to, size) != 0) return errno;
    }
    if (::fsync(to) != 0) return errno;
    return 0;
}

// The length of the bytes that two files share at their start.
std::uint64_t CommonStart(int a, int b) {
    std::vector<char> x(kChunk), y(kChunk);
    std::uint64_t same = 0;
    for (;;) {
        const ssize_t n = ReadAt(a, x.data(), x.size(), static_cast<off_t>(same));
        const ssize_t m = ReadAt(b, y.data(), y.size(), static_cast<off_t>(same));
        if (n <= 0 || m <= 0) return same;
        const std::size_t both = static_cast<std::size_t>(std::min(n, m));
        const auto diff = std::mismatch(x.begin(), x.begin() + both, y.begin()).first;
        same += static_cast<std::uint64_t>(diff - x.begin());
        if (diff != x.begin() + both || n != m) return same;
    }
}

// Writes the complete copy into the locked file from the first byte that differs, then removes
// the copy. Until the last byte is written a kill leaves the copy for the next save to offer.
ConfigFileSave WriteIntoFile(LockedFile& file, int copyFd, const std::string& copyPath,
                             std::uint64_t unchanged, off_t newSize, bool& keepCopy) {
    keepCopy = false;
    if (const int error = Reserve(file.fd.Get(), file.st.st_size, newSize); error != 0)
        return Failed("There is no room for the new content", error);
    bool touched = false;
    if (const int error = CopyInPlace(copyFd, file.fd.Get(), static_cast<off_t>(unchanged),
                                      newSize, touched);
        error != 0) {
        ConfigFileSave save = Failed("The file cannot be written", error);
        if (touched) {
            keepCopy = true;
            save.untouched = false;
            save.copy = copyPath;
            save.reason += ". It may be incomplete now; its complete new content is in " + copyPath;
        }
        return save;
    }
    // Writing by someone other than root drops set-id bits; the owner can put them back.
    struct stat now;
    const mode_t mode = file.st.st_mode & 07777;
    if (::fstat(file.fd.Get(), &now) == 0 && (now.st_mode & 07777) != mode)
        (void)::fchmod(file.fd.Get(), mode);
    ::unlink(copyPath.c_str());
    SyncFolder(file.folder);
    return Saved();
}

// What a save makes of the file: its old content with bytes appended (line ends made CR LF), new
// content byte for byte, or its old content with ranges removed and bytes put at the first.
struct NewContent {
    enum Kind { Append, Replace, Edit } kind = Append;
    std::string_view bytes;
    const std::vector<ByteRange>* remove = nullptr;  // Edit
    const FileStamp* expected = nullptr;             // Edit: as the file must still be
};

FileStamp StampOf(const struct stat& st) {
    return {true, static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            static_cast<std::uint64_t>(st.st_ino)};
}

// Copies the bytes [from, to) of the file into sink.
bool CopyRange(int fd, std::uint64_t from, std::uint64_t to, FileSink& sink, int& readError) {
    if (from < to) from += sink.CopyInKernel(fd, static_cast<off_t>(from), to - from);
    if (sink.Error() != 0) return false;
    std::vector<char> chunk(from < to ? kReadChunk : 0);
    while (from < to) {
        const ssize_t got = ReadAt(fd, chunk.data(),
                                   std::min<std::uint64_t>(chunk.size(), to - from),
                                   static_cast<off_t>(from));
        if (got <= 0) {
            readError = got < 0 ? errno : EIO;  // shorter than it was: it changed meanwhile
            return false;
        }
        if (!sink.Write(chunk.data(), static_cast<std::size_t>(got))) return false;
        from += static_cast<std::uint64_t>(got);
    }
    return true;
}

// Writes the new content into sink, reading the old from fd (when valid); false on a failure,
// which has then been put into failure. unchanged gets how many bytes at the start the file holds
// already.
bool Produce(const NewContent& content, int fd, FileSink& sink, std::uint64_t& unchanged,
             ConfigFileSave& failure) {
    const std::string_view bytes = content.bytes;
    const auto writeFailed = [&] {
        failure = Failed("The new content cannot be written", sink.Error());
        return false;
    };
    unchanged = 0;
    if (content.kind == NewContent::Edit && fd >= 0 && !content.remove->empty()) {
        (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        const std::vector<ByteRange>& remove = *content.remove;
        unchanged = remove.front().offset;
        std::uint64_t at = 0;
        int readError = 0;
        for (std::size_t i = 0; i < remove.size(); ++i) {
            if (!CopyRange(fd, at, remove[i].offset, sink, readError) ||
                (i == 0 && !sink.Write(bytes.data(), bytes.size()))) {
                if (readError == 0) return writeFailed();
                failure = Failed("The file cannot be read", readError);
                return false;
            }
            at = remove[i].offset + remove[i].size;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 ||
            !CopyRange(fd, at, static_cast<std::uint64_t>(st.st_size), sink, readError)) {
            if (readError == 0) return writeFailed();
            failure = Failed("The file cannot be read", readError);
            return false;
        }
        return true;
    }
    if (content.kind == NewContent::Replace) {
        if (!sink.Write(bytes.data(), bytes.size())) return writeFailed();
        if (fd >= 0) {  // the start that old and new content share, for a write into the file
            std::vector<char> chunk(kChunk);
            while (unchanged < bytes.size()) {
                const ssize_t got = ReadAt(fd, chunk.data(),
                                           std::min<std::size_t>(chunk.size(),
                                                                 bytes.size() - unchanged),
                                           static_cast<off_t>(unchanged));
                if (got < 0) {
                    failure = Failed("The file cannot be read", errno);
                    return false;
                }
                const auto* start = bytes.data() + unchanged;
                const std::size_t same = static_cast<std::size_t>(
                    std::mismatch(chunk.data(), chunk.data() + got, start).first - chunk.data());
                unchanged += same;
                if (got == 0 || same < static_cast<std::size_t>(got)) break;
            }
        }
        return true;
    }
    CrLfWriter writer(sink);
    if (fd >= 0) {
        (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        std::vector<char> chunk(kReadChunk);
        for (off_t offset = 0;;) {
            const ssize_t got = ReadAt(fd, chunk.data(), chunk.size(), offset);
            if (got < 0) {
                failure = Failed("The file cannot be read", errno);
                return false;
            }
            if (got == 0) break;
            const std::size_t size = static_cast<std::size_t>(got);
            // Lines that already end in CR LF, as after the first save, are copied as cp would.
            if (writer.TakeUnchanged(chunk.data(), size)) {
                if (!sink.CopyFrom(fd, offset, chunk.data(), size)) return writeFailed();
            } else if (!writer.Put(chunk.data(), size)) {
                return writeFailed();
            }
            offset += got;
        }
        if (!writer.EndLine()) return writeFailed();
        unchanged = std::min(writer.UnchangedPrefix(), writer.BytesPut());
    }
    if (!bytes.empty()) {
        if (!writer.Put(bytes.data(), bytes.size()) || !writer.EndLine()) return writeFailed();
    }
    if (!writer.Flush()) return writeFailed();
    return true;
}

ConfigFileSave InterruptedBy(const InterruptedSave& earlier) {
    ConfigFileSave save;
    save.reason = "An earlier save into this file was interrupted; its complete new content is in " +
                  earlier.copy;
    save.copy = earlier.copy;
    save.interrupted = true;
    return save;
}

// One attempt at a save into the locked file. changed is set when another program changed the
// file meanwhile, and the attempt must start again.
ConfigFileSave SaveLocked(LockedFile& file, const NewContent& content, bool& changed) {
    changed = false;
    const bool exists = file.fd.Valid();
    if (content.expected &&
        (exists ? StampOf(file.st) != *content.expected : content.expected->exists))
        return Refused("The file was changed after it was read; read it again to see the change");
    if (exists) {
        if (const auto earlier = CopiesFor(file.folder, file.st.st_ino); !earlier.empty())
            return InterruptedBy(earlier.front());
        if (content.kind != NewContent::Replace) {
            char head[4];
            const ssize_t got = ReadAt(file.fd.Get(), head, sizeof head, 0);
            if (got < 0) return Failed("The file cannot be read", errno);
            if (const char* encoding = WideEncoding(reinterpret_cast<unsigned char*>(head),
                                                    static_cast<std::size_t>(got)))
                return Refused(WideEncodingRefusal(encoding));
        }
    }

    const mode_t mode = exists ? file.st.st_mode & 07777 : NewFileMode();
    TemporaryFile temporary;
    if (const int made = temporary.Create(file.folder, mode); made != 0)
        return Failed("No temporary file can be made in the folder " + file.folder, made);

    // A rename would break the file's other hard links, and would give the file to the one who
    // saves when its owner and group cannot be given to the new file (only root can give a file
    // away), or its attributes cannot: such files get the new content written into them instead.
    // The mode comes after the owner, which clears set-id bits.
    bool inPlace = exists && file.st.st_nlink > 1;
    if (exists && (file.st.st_uid != ::geteuid() || file.st.st_gid != ::getegid()) &&
        ::fchown(temporary.Fd(), file.st.st_uid, file.st.st_gid) != 0)
        inPlace = true;
    if (::fchmod(temporary.Fd(), mode) != 0)
        return Failed("The temporary file's permissions cannot be set", errno);
    if (exists && !inPlace && !CopyAttributes(file.fd.Get(), temporary.Fd())) inPlace = true;

    FileSink sink(temporary.Fd());
    std::uint64_t unchanged = 0;
    ConfigFileSave failure;
    if (!Produce(content, exists ? file.fd.Get() : -1, sink, unchanged, failure))
        return failure;
    if (::fsync(temporary.Fd()) != 0)
        return Failed("The new content cannot be flushed to disk", errno);

    if (!exists) {
        if (!StillAsRead(file)) {
            changed = true;
            return {};
        }
        if (const int error = temporary.Become(file.target); error != 0) {
            if (error == EEXIST) changed = true;  // another program created it meanwhile
            return Failed("The file cannot be created", error);
        }
        SyncFolder(file.folder);
        return Saved();
    }

    // From here on the complete new content has a name that tells which file it belongs to, so
    // that it survives whatever happens to the file. A kill before it took the file's place
    // leaves it for the next save to offer.
    if (const int named = temporary.Name(CopyPrefixFor(file.st.st_ino)); named != 0)
        return Failed("The temporary file cannot be named in the folder " + file.folder, named);
    // Another program's change that lands after this check and before the rename is lost: the
    // two steps follow each other as closely as the system allows.
    if (!StillAsRead(file)) {
        changed = true;
        return {};
    }
    if (!inPlace) {
        if (::rename(temporary.Path().c_str(), file.target.c_str()) == 0) {
            temporary.Renamed();
            // The last close of the replaced file frees its blocks, which takes a while for a
            // large file and need not hold up the save; the lock goes with it.
            std::thread([fd = file.fd.Release()] { ::close(fd); }).detach();
            // Makes the rename itself durable; the content is already safe if this fails.
            SyncFolder(file.folder);
            return Saved();
        }
        // A bind-mounted file cannot be renamed over, but can be written.
        if (errno != EBUSY && errno != EXDEV) return Failed("The file cannot be replaced", errno);
    }
    bool keepCopy = false;
    ConfigFileSave save = WriteIntoFile(file, temporary.Fd(), temporary.Path(), unchanged,
                                        sink.Written(), keepCopy);
    if (save.saved || keepCopy) temporary.Keep();  // removed by WriteIntoFile, or kept for later
    return save;
}

// Runs body with the file at path open and locked, again while other programs change it.
template <typename Body>
ConfigFileSave WithLockedFile(const std::string& path, Body body) {
    LockedFile file;
    int error = 0;
    if (!FollowLinks(path, file.target, error)) return Failed("The file cannot be reached", error);
    file.folder = FolderOf(file.target);
    int changes = 0;
    for (int moves = 0; moves < kMovesAllowed;) {
        ConfigFileSave failure;
        const Lock lock = OpenLocked(file, failure);
        if (lock == Lock::Failed) return failure;
        if (lock == Lock::Moved) {
            ++moves;
            continue;
        }
        bool changed = false;
        ConfigFileSave save = body(file, changed);
        if (!changed) return save;
        if (++changes >= kChangesAllowed) break;
    }
    ConfigFileSave save;
    save.reason = "The file kept changing while it was being saved";
    return save;
}

ConfigFileSave Save(const std::string& path, const NewContent& content) {
    return WithLockedFile(path, [&](LockedFile& file, bool& changed) {
        return SaveLocked(file, content, changed);
    });
}

// Whether copy names one of the copies that belong to the locked file.
bool IsCopyOf(const LockedFile& file, const std::string& copy) {
    if (!file.fd.Valid()) return false;
    for (const InterruptedSave& found : CopiesFor(file.folder, file.st.st_ino))
        if (found.copy == copy) return true;
    return false;
}

ConfigFileSave NotACopy(const std::string& copy) {
    return Refused("The file " + copy + " is not a copy left by an interrupted save into it");
}

}  // namespace

ConfigFileSave AppendToConfigFile(const std::string& path, std::string_view block) {
    return Save(path, {NewContent::Append, block});
}

ConfigFileSave ReplaceFileContent(const std::string& path, std::string_view content) {
    return Save(path, {NewContent::Replace, content});
}

ConfigFileSave EditConfigFile(const std::string& path, const std::vector<ByteRange>& remove,
                              std::string_view block, const FileStamp& expected) {
    for (std::size_t i = 0; i < remove.size(); ++i)
        if (remove[i].size == 0 ||
            (i > 0 && remove[i].offset < remove[i - 1].offset + remove[i - 1].size) ||
            remove[i].offset > expected.size || remove[i].size > expected.size - remove[i].offset)
            return Refused("The lines to replace do not fit the file as it was read");
    return Save(path, {NewContent::Edit, block, &remove, &expected});
}

FileStamp StampOf(const std::string& path) {
    std::string target;
    int error = 0;
    struct stat st;
    if (!FollowLinks(path, target, error) || ::stat(target.c_str(), &st) != 0) return {};
    return StampOf(st);
}

std::vector<InterruptedSave> FindInterruptedSaves(const std::string& path) {
    std::string target;
    int error = 0;
    struct stat st;
    if (!FollowLinks(path, target, error) || ::stat(target.c_str(), &st) != 0) return {};
    std::vector<InterruptedSave> copies = CopiesFor(FolderOf(target), st.st_ino);
    for (InterruptedSave& copy : copies) copy.fileChanged = TimeOf(st.st_mtim);
    return copies;
}

ConfigFileSave FinishInterruptedSave(const std::string& path, const std::string& copy) {
    return WithLockedFile(path, [&](LockedFile& file, bool& changed) {
        changed = false;
        if (!IsCopyOf(file, copy)) return NotACopy(copy);
        FileDescriptor copyFd(::open(copy.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        struct stat st;
        if (!copyFd.Valid() || ::fstat(copyFd.Get(), &st) != 0)
            return Failed("The copy " + copy + " cannot be opened", errno);
        bool keepCopy = false;
        return WriteIntoFile(file, copyFd.Get(), copy, CommonStart(copyFd.Get(), file.fd.Get()),
                             st.st_size, keepCopy);
    });
}

ConfigFileSave DiscardInterruptedSave(const std::string& path, const std::string& copy) {
    return WithLockedFile(path, [&](LockedFile& file, bool& changed) {
        changed = false;
        if (!IsCopyOf(file, copy)) return NotACopy(copy);
        if (::unlink(copy.c_str()) != 0)
            return Failed("The copy " + copy + " cannot be removed", errno);
        SyncFolder(file.folder);
        return Saved();
    });
}

void SetSaveLockWait(std::chrono::milliseconds wait) {
    lockWaitMs = wait.count();
}

void SetBeforeChangeCheck(void (*hook)(const std::string& path)) {
    beforeChangeCheck = hook;
}
