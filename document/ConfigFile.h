#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What became of a save into a file.
struct ConfigFileSave {
    bool saved = false;
    // When not saved: the step that failed and the system's reason, e.g.
    // "The file cannot be opened: Permission denied".
    std::string reason;
    // When not saved: whether the file is exactly as it was before (or still missing). Only a
    // save that writes into the file itself (see below) can fail after changing it; its complete
    // new content is then in copy.
    bool untouched = true;
    // A complete copy of new content that stays beside the file: this save's, when it failed
    // after changing the file; or an earlier, interrupted save's, which stopped this one
    // (interrupted is then true) until it is finished or discarded (FinishInterruptedSave,
    // DiscardInterruptedSave).
    std::string copy;
    bool interrupted = false;
};

// The answers a save gives, for the system's part of it.
namespace save_result {
inline ConfigFileSave Saved() {
    ConfigFileSave save;
    save.saved = true;
    return save;
}
inline ConfigFileSave Refused(std::string reason) {
    ConfigFileSave save;
    save.reason = std::move(reason);
    return save;
}
// "The file cannot be opened: Permission denied": the step and the system's own words.
inline ConfigFileSave Failed(const std::string& step, const std::string& systemReason) {
    return Refused(step + ": " + systemReason);
}
}  // namespace save_result

// Rewrites the configuration file at path as its old content followed by block.
//
// Every byte of the old content is kept, except that each line end (CR LF or a lone LF) is written
// as CR LF and a last line without a line end gets one; the block's line ends are treated the same.
// A missing file is created. A file that starts with a UTF-16 or UTF-32 byte-order mark is refused
// and left alone: its text is not made of bytes, so lines cannot be added to it this way. (A UTF-8
// mark is kept as any other bytes.) Anything but a regular file (a folder, a pipe, a device) is
// refused before it is read.
//
// The new content goes to a temporary file in the target's folder, which is flushed to disk and
// then takes the target's place, so a failure at any step leaves the target exactly as it was
// (and a missing file missing). The target keeps its permissions (set-id bits too), its owner
// where the system lets it be given, its extended attributes and access lists; when path is a
// symbolic link the link stays and the file it points to is replaced.
//
// A file that cannot be replaced without losing something (other hard links, an owner or an
// attribute that cannot be given to a new file, a bind mount) gets the new content written into
// it instead. That cannot be atomic, so it is made recoverable: the complete new content is
// flushed to a copy beside the file first, the space the file grows by is reserved before any
// byte of it changes (so a full disk fails with the file as it was, where the file system can
// reserve), and only the bytes from the first one that differs are written. A kill in the middle
// leaves the copy, which the next save into the file finds and reports (interrupted).
//
// Saves by this tool into one file take turns: each holds a lock on the file (on its folder while
// it does not exist yet) from reading it until the new content is in place. Another program that
// changes the file meanwhile is noticed just before the new content takes its place (size,
// modification and change times, identity), and the save starts again from the changed content,
// a few times at most. What no check can close is a write that lands in the instant between that
// last check and the replacement.
//
// The old content is streamed, so memory use does not grow with the file's size.
ConfigFileSave AppendToConfigFile(const std::string& path, std::string_view block);

// Replaces the content of the file at path by content, byte for byte (no line-end change), with
// the same guarantees as AppendToConfigFile. A missing file is created.
ConfigFileSave ReplaceFileContent(const std::string& path, std::string_view content);

// Bytes of a file, from offset on.
struct ByteRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// What a file was when it was read, so that a change made from that reading is refused once the
// file has changed since.
struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // the last change of content, in the system's finest unit
    std::uint64_t identity = 0;  // which file: the inode, or the file index on Windows
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path);

// Changes the file at path in place of its lines: the ranges are removed (sorted, not
// overlapping, within the file) and block stands where the first of them began. Every other byte
// stays exactly as it was, line ends included. With no range, block is appended as
// AppendToConfigFile appends it. The file must still be as expected says (else nothing is
// written: "The file was changed after it was read"); otherwise the same guarantees as
// AppendToConfigFile.
ConfigFileSave EditConfigFile(const std::string& path, const std::vector<ByteRange>& remove,
                              std::string_view block, const FileStamp& expected);

// A complete copy of new content that an interrupted save left beside the file it was saving.
struct InterruptedSave {
    std::string copy;  // the copy's path
    std::chrono::system_clock::time_point saved;  // when the copy was written
    // When the file was last changed: a little after saved when the interrupted save had begun
    // to write into it; much later when someone changed it since, which finishing would undo.
    std::chrono::system_clock::time_point fileChanged;
};

// The copies that interrupted saves into the file at path left, oldest first.
std::vector<InterruptedSave> FindInterruptedSaves(const std::string& path);
// Finishes an interrupted save: the file at path gets the copy's content (written into it, as the
// save would have), then the copy is removed. copy must be one that FindInterruptedSaves named.
ConfigFileSave FinishInterruptedSave(const std::string& path, const std::string& copy);
// Removes the copy; the file stays as it is.
ConfigFileSave DiscardInterruptedSave(const std::string& path, const std::string& copy);

// How long a save waits for another save into the same file before it gives up. Tests shorten it.
void SetSaveLockWait(std::chrono::milliseconds wait);
// For tests: called with the file's path each time a save has read the file and has the new
// content ready, just before it checks whether the file changed meanwhile; nullptr for none.
void SetBeforeChangeCheck(void (*hook)(const std::string& path));

// The file that a save path typed by the user names, as an absolute path. Blanks (spaces, tabs)
// around the text are dropped, as a path copied from a terminal often brings one; "~" alone or
// "~/" at the start stands for home; a relative path is taken from workingFolder. Repeated slashes
// and "." steps are left out, ".." steps stay (a link may lead elsewhere), and so does a final
// slash. Empty when nothing but blanks was typed.
std::string AbsoluteSavePath(std::string_view typed, std::string_view home,
                             std::string_view workingFolder);
