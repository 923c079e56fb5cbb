#include "document/ConfigFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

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

  private:
    int fd_;
};

// Removes the temporary file on every way out but a successful rename.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    const std::string& Path() const { return path_; }
    void Renamed() { path_.clear(); }

  private:
    std::string path_;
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

bool WriteAll(int fd, const char* data, std::size_t size, int& error) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// High bit set in every byte of word that equals c, and nowhere else.
std::uint64_t BytesEqual(std::uint64_t word, char c) {
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL;
    const std::uint64_t diff = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    return ~(((diff & kLow7) + kLow7) | diff | kLow7);
}

// The first LF at or after from that no CR precedes, or size when there is none. The byte before
// data[0] is before. Looks at eight bytes at a time: lines are short, so a byte-wise search for
// every LF would cost more than the copy itself.
std::size_t FindLoneLf(const char* data, std::size_t from, std::size_t size, char before) {
    std::size_t at = from;
    if (at == 0 && size > 0) {
        if (data[0] == '\n' && before != '\r') return 0;
        at = 1;
    }
    for (; at + 8 <= size; at += 8) {
        std::uint64_t here, previous;
        std::memcpy(&here, data + at, 8);
        std::memcpy(&previous, data + at - 1, 8);
        const std::uint64_t lone = BytesEqual(here, '\n') & ~BytesEqual(previous, '\r');
        if (lone != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(lone)
                                                                       : std::countl_zero(lone);
            return at + static_cast<std::size_t>(bit / 8);
        }
    }
    for (; at < size; ++at)
        if (data[at] == '\n' && data[at - 1] != '\r') return at;
    return size;
}

// Writes the temporary file with every line end as CR LF: a lone LF gets its CR, CR LF stays, a
// lone CR is an ordinary byte. Keeps the last byte so that a CR LF split between two pieces is
// still seen as one line end. Pieces that need no change are written as they are.
class CrLfWriter {
  public:
    explicit CrLfWriter(int fd) : fd_(fd) {}

    bool Put(const char* data, std::size_t size) {
        if (size == 0) return true;
        std::size_t at = 0;
        std::size_t lf = FindLoneLf(data, 0, size, last_);
        if (lf == size && buffer_.empty()) {
            last_ = data[size - 1];
            return Write(data, size);
        }
        for (; lf < size; lf = FindLoneLf(data, at, size, last_)) {
            buffer_.append(data + at, lf - at);
            buffer_.append("\r\n");
            at = lf + 1;
        }
        buffer_.append(data + at, size - at);
        last_ = data[size - 1];
        return buffer_.size() < kChunk || Flush();
    }

    // Ends an unterminated last line; a CR it ends with is a byte of that line, not a line end.
    bool EndLine() {
        if (last_ == '\n') return true;
        buffer_.append("\r\n");
        last_ = '\n';
        return buffer_.size() < kChunk || Flush();
    }

    bool Flush() {
        const bool ok = Write(buffer_.data(), buffer_.size());
        buffer_.clear();
        return ok;
    }

    int Error() const { return error_; }

  private:
    bool Write(const char* data, std::size_t size) {
        if (!WriteAll(fd_, data, size, error_)) return false;
        written_ += static_cast<off_t>(size);
#ifdef __linux__
        // Starts writing a large file to disk while the rest is still being copied, so that the
        // final fsync has little left to wait for.
        if (written_ - startedToDisk_ >= kWriteBehind) {
            (void)::sync_file_range(fd_, startedToDisk_, written_ - startedToDisk_,
                                    SYNC_FILE_RANGE_WRITE);
            startedToDisk_ = written_;
        }
#endif
        return true;
    }

    static constexpr off_t kWriteBehind = 8 << 20;
    int fd_;
    off_t written_ = 0;
    off_t startedToDisk_ = 0;
    std::string buffer_;
    char last_ = '\n';  // nothing written yet counts as a finished line
    int error_ = 0;
};

// The encoding that a byte-order mark at the start of a file announces, when it is one whose text
// is not made of bytes: lines added to such a file would be unreadable, and the CR put before each
// 0x0A byte would garble the old text too. The mark of UTF-32 LE begins with that of UTF-16 LE.
const char* WideEncoding(const unsigned char* head, std::size_t size) {
    const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
        return size >= mark.size() && std::equal(mark.begin(), mark.end(), head);
    };
    if (startsWith({0xFF, 0xFE, 0x00, 0x00})) return "UTF-32 (little-endian)";
    if (startsWith({0x00, 0x00, 0xFE, 0xFF})) return "UTF-32 (big-endian)";
    if (startsWith({0xFF, 0xFE})) return "UTF-16 (little-endian)";
    if (startsWith({0xFE, 0xFF})) return "UTF-16 (big-endian)";
    return nullptr;
}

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

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ConfigFileSave AppendToConfigFile(const std::string& path, std::string_view block) {
    std::string target;
    int error = 0;
    if (!FollowLinks(path, target, error)) return Failed("The file cannot be reached", error);

    // Opened for writing too, although only read: a file the user may not write is refused here,
    // before anything happens, instead of being replaced by the rename.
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
            return {false, std::string("The file cannot be added to: It is ") + encoding +
                               " text, which the new lines would garble. Save it as UTF-8 first"};
    }

    const std::string folder = FolderOf(target);
    // A short fixed name: a temporary name built from a long file name could exceed the limit.
    std::string temporaryPath = folder + "/.corvid-save-XXXXXX";
    FileDescriptor out(::mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (!out.Valid()) return Failed("No temporary file can be made in the folder " + folder, errno);
    TemporaryFile temporary(temporaryPath);

    if (::fchmod(out.Get(), original.Valid() ? st.st_mode & 07777 : NewFileMode()) != 0)
        return Failed("The temporary file's permissions cannot be set", errno);
    // Root saving someone else's file keeps its owner. For anyone else this fails and the new file
    // belongs to the one who saved it, as with any editor that replaces files.
    if (original.Valid() && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()))
        (void)::fchown(out.Get(), st.st_uid, st.st_gid);

    CrLfWriter writer(out.Get());
    const auto writeFailed = [&] {
        return Failed("The new content cannot be written", writer.Error());
    };
    if (original.Valid()) {
        std::vector<char> chunk(kChunk);
        for (;;) {
            const ssize_t got = ::read(original.Get(), chunk.data(), chunk.size());
            if (got < 0) {
                if (errno == EINTR) continue;
                return Failed("The file cannot be read", errno);
            }
            if (got == 0) break;
            if (!writer.Put(chunk.data(), static_cast<std::size_t>(got))) return writeFailed();
        }
        if (!writer.EndLine()) return writeFailed();
        original.Close();
    }
    if (!block.empty()) {
        if (!writer.Put(block.data(), block.size()) || !writer.EndLine()) return writeFailed();
    }
    if (!writer.Flush()) return writeFailed();
    if (::fsync(out.Get()) != 0) return Failed("The new content cannot be flushed to disk", errno);
    if (out.Close() != 0) return Failed("The new content cannot be written", errno);

    if (::rename(temporary.Path().c_str(), target.c_str()) != 0)
        return Failed("The file cannot be replaced", errno);
    temporary.Renamed();

    // Makes the rename itself durable; the content is already safe if this fails.
    FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Valid()) (void)::fsync(folderFd.Get());
    return {true, {}};
}

std::string AbsoluteSavePath(std::string_view typed, std::string_view home,
                             std::string_view workingFolder) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
    if (typed.empty()) return {};

    std::string joined;
    if (typed == "~" || typed.starts_with("~/"))
        joined.append(home).append(typed.substr(1));
    else if (typed.starts_with('/'))
        joined = typed;
    else
        joined.append(workingFolder).append("/").append(typed);

    std::string path;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        if (!step.empty() && step != ".") path.append("/").append(step);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    // A final slash says the name is a folder; dropping it would save into a file of that name.
    if (path.empty() || joined.ends_with('/') || joined.ends_with("/.")) path += '/';
    return path;
}
