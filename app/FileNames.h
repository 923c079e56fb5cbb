#pragma once

#include <QString>
#include <string>

// File names between Qt and document/'s file calls, which take them as the system does: bytes on
// POSIX, UTF-8 on Windows. Qt reads a name whose bytes are not UTF-8 with U+FFFD in it and would
// reach another file, so such names stay bytes from argv or the environment to the file call.

// A name typed or chosen in the window, as the file calls take it.
std::string NativePath(const QString& name);
// The name for a message; bytes that are not UTF-8 show as U+FFFD.
QString ShownPath(const std::string& path);
// The user's home folder, on POSIX $HOME as it is.
std::string HomeFolder();
