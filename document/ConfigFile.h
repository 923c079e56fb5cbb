#pragma once

#include <string>
#include <string_view>

// What became of a save into a configuration file.
struct ConfigFileSave {
    bool saved = false;
    // When not saved: the step that failed and the system's reason, e.g.
    // "The file cannot be opened: Permission denied".
    std::string reason;
};

// Rewrites the configuration file at path as its old content followed by block.
//
// Every byte of the old content is kept, except that each line end (CR LF or a lone LF) is written
// as CR LF and a last line without a line end gets one; the block's line ends are treated the same.
// A missing file is created. A file that starts with a UTF-16 or UTF-32 byte-order mark is refused
// and left alone: its text is not made of bytes, so lines cannot be added to it this way. (A UTF-8
// mark is kept as any other bytes.) The new content goes to a temporary file in the target's
// folder, which is flushed to disk and then renamed over the target, so a failure at any step
// leaves the target exactly as it was (and a missing file missing). The target keeps its
// permissions; when path is a symbolic link the link stays and the file it points to is replaced.
//
// The old content is streamed, so memory use does not grow with the file's size.
ConfigFileSave AppendToConfigFile(const std::string& path, std::string_view block);

// The file that a save path typed by the user names, as an absolute path. Blanks (spaces, tabs)
// around the text are dropped, as a path copied from a terminal often brings one; "~" alone or
// "~/" at the start stands for home; a relative path is taken from workingFolder. Repeated slashes
// and "." steps are left out, ".." steps stay (a link may lead elsewhere), and so does a final
// slash. Empty when nothing but blanks was typed.
std::string AbsoluteSavePath(std::string_view typed, std::string_view home,
                             std::string_view workingFolder);
