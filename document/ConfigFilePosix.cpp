// Saving on Linux and other POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "document/ConfigFile.h"
#include "document/CrLfWriter.h"

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kReadChunk = 1 << 20;

ConfigFileSave Failed(std::string step, int error) {
    return {false, step + ": " + std::strerror(error)};
}

// Closes the descriptor when it goes out of scope, unless it was closed (and checked) already.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

// The new content on its way: an unnamed file where the system offers one (a save killed before
// the end leaves nothing behind), else a named one. A name it got is removed on every way out but
// a successful rename, or when the file must stay as the only complete copy.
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
        std::string path = folder + "/.corvid-save-XXXXXX";
        fd_ = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd_ < 0) return errno;
        path_ = path;
        return 0;
    }

    // Gives an unnamed file a name in its folder; errno on failure.
    int Name() {
        if (!path_.empty()) return 0;
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            const std::string path = folder_ + "/.corvid-save-" + UniqueSuffix(attempt);
            int done = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
#ifdef AT_EMPTY_PATH
            if (done != 0 && errno == ENOENT)  // no /proc: this needs privileges, but may work
                done = ::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
#endif
            if (done == 0) {
                path_ = path;
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }

    int Fd() const {
        return fd_;
    }
    const std::string& Path() const {
        return path_;
    }
    void Renamed() {
        path_.clear();
    }
    void Keep() {
        keep_ = true;
    }

  private:
    static std::string UniqueSuffix(unsigned attempt) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        const std::uint64_t mixed = (static_cast<std::uint64_t>(now) * 0x9E3779B97F4A7C15ULL) ^
                                    (static_cast<std::uint64_t>(::getpid()) << 20) ^ attempt;
        static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::string suffix;
        for (std::uint64_t v = mixed; suffix.size() < 8; v /= 36) suffix += kDigits[v % 36];
        return suffix;
    }

    int fd_ = -1;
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
#ifdef __linux__
        while (kernelCopy_ && size > 0) {
            off_t in = offset, out = written_;
            const ssize_t n = ::copy_file_range(from, &in, fd_, &out, size, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS &&
                errno != EOPNOTSUPP && errno != EBADF) {
                error_ = errno;
                return false;
            }
            if (n <= 0) {  // not offered here, or the file got shorter: the bytes read are right
                kernelCopy_ = false;
                break;
            }
            Wrote(n);
            data += n;
            offset += n;
            size -= static_cast<std::size_t>(n);
        }
#else
        (void)from;
        (void)offset;
#endif
        return Write(data, size);
    }

    int Error() const {
        return error_;
    }
    off_t Written() const {
        return written_;
    }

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

// Reads up to size bytes from the start of the file without moving its offset.
ssize_t ReadHead(int fd, unsigned char* head, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, head + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// Copies the bytes of from from offset on into to at the same offset, cuts to at size, and
// flushes it. Errno on failure.
int CopyInPlace(int from, int to, off_t offset, off_t size) {
    off_t at = offset;
#ifdef __linux__
    // In the kernel where it can; any refusal falls back to reading and writing.
    while (at < size) {
        off_t in = at, out = at;
        const ssize_t n =
            ::copy_file_range(from, &in, to, &out, static_cast<std::size_t>(size - at), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += n;
    }
#endif
    std::vector<char> chunk(kChunk * 16);
    while (at < size) {
        const ssize_t n = ::pread(from, chunk.data(), std::min<off_t>(chunk.size(), size - at), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;  // the temporary file is shorter than written: never expected
        int error = 0;
        if (!WriteAll(to, chunk.data(), static_cast<std::size_t>(n), at, error)) return error;
        at += n;
    }
    if (::ftruncate(to, size) != 0) return errno;
    if (::fsync(to) != 0) return errno;
    return 0;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
    FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Valid()) (void)::fsync(folderFd.Get());
}

}  // namespace

ConfigFileSave AppendToConfigFile(const std::string& path, std::string_view block) {
    std::string target;
    int error = 0;
    if (!FollowLinks(path, target, error)) return Failed("The file cannot be reached", error);

    // Opened for writing too: a file the user may not write is refused here, before anything
    // happens, instead of being replaced by the rename; and some files are written in place.
    FileDescriptor original(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!original.Valid()) {
        if (errno != ENOENT) return Failed("The file cannot be opened", errno);
    } else {
        if (::fstat(original.Get(), &st) != 0) return Failed("The file cannot be opened", errno);
        if (!S_ISREG(st.st_mode))
            return {false, "The file cannot be opened: It is not a regular file"};
        unsigned char head[4];
        const ssize_t got = ReadHead(original.Get(), head, sizeof head);
        if (got < 0) return Failed("The file cannot be read", errno);
        if (const char* encoding = WideEncoding(head, static_cast<std::size_t>(got)))
            return {false, WideEncodingRefusal(encoding)};
    }

    const std::string folder = FolderOf(target);
    const mode_t mode = original.Valid() ? st.st_mode & 07777 : NewFileMode();
    TemporaryFile temporary;
    if (const int made = temporary.Create(folder, mode); made != 0)
        return Failed("No temporary file can be made in the folder " + folder, made);
    if (::fchmod(temporary.Fd(), mode) != 0)
        return Failed("The temporary file's permissions cannot be set", errno);

    // A rename would break the file's other hard links, and would give the file to the one who
    // saves when its owner and group cannot be given to the new file (only root can give a file
    // away): such files get the new content written into them instead.
    bool inPlace = original.Valid() && st.st_nlink > 1;
    if (original.Valid() && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(temporary.Fd(), st.st_uid, st.st_gid) != 0)
        inPlace = true;

    FileSink sink(temporary.Fd());
    CrLfWriter writer(sink);
    const auto writeFailed = [&] {
        return Failed("The new content cannot be written", sink.Error());
    };
    std::uint64_t unchanged = 0;  // bytes at the start that the original holds already
    if (original.Valid()) {
        (void)::posix_fadvise(original.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
        std::vector<char> chunk(kReadChunk);
        for (off_t offset = 0;;) {
            const ssize_t got = ::read(original.Get(), chunk.data(), chunk.size());
            if (got < 0) {
                if (errno == EINTR) continue;
                return Failed("The file cannot be read", errno);
            }
            if (got == 0) break;
            const std::size_t size = static_cast<std::size_t>(got);
            // Lines that already end in CR LF, as after the first save, are copied as cp would.
            if (writer.TakeUnchanged(chunk.data(), size)) {
                if (!sink.CopyFrom(original.Get(), offset, chunk.data(), size))
                    return writeFailed();
            } else if (!writer.Put(chunk.data(), size)) {
                return writeFailed();
            }
            offset += got;
        }
        if (!writer.EndLine()) return writeFailed();
        unchanged = std::min(writer.UnchangedPrefix(), writer.BytesPut());
    }
    if (!block.empty()) {
        if (!writer.Put(block.data(), block.size()) || !writer.EndLine()) return writeFailed();
    }
    if (!writer.Flush()) return writeFailed();
    if (::fsync(temporary.Fd()) != 0)
        return Failed("The new content cannot be flushed to disk", errno);

    // From here on the complete new content has a name, so that it survives whatever happens to
    // the original. Between naming it and the rename a kill would leave it behind.
    if (const int named = temporary.Name(); named != 0)
        return Failed("The temporary file cannot be named in the folder " + folder, named);
    if (!inPlace) {
        if (::rename(temporary.Path().c_str(), target.c_str()) == 0) {
            temporary.Renamed();
            // The last close of the replaced file frees its blocks, which takes a while for a
            // large file and need not hold up the save.
            if (original.Valid()) std::thread([fd = original.Release()] { ::close(fd); }).detach();
            // Makes the rename itself durable; the content is already safe if this fails.
            SyncFolder(folder);
            return {true, {}};
        }
        // A bind-mounted file cannot be renamed over, but can be written.
        if (!original.Valid() || (errno != EBUSY && errno != EXDEV))
            return Failed("The file cannot be replaced", errno);
    }

    if (const int failed = CopyInPlace(temporary.Fd(), original.Get(),
                                       static_cast<off_t>(unchanged), sink.Written());
        failed != 0) {
        temporary.Keep();
        ConfigFileSave save = Failed("The file cannot be written", failed);
        save.reason +=
            ". It may be incomplete now; its complete new content is in " + temporary.Path();
        return save;
    }
    return {true, {}};
}
