#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

// File filters in the text|pattern|...|| form the pickers are declared with.
inline constexpr const char* kImageFilter =
    "BMP Windows Bitmap (*.bmp)|*.bmp|PNG Portable Network Graphics (*.png)|*.png||";
inline constexpr const char* kCursorFilter = "Cursor (*.cur)|*.cur|Animated Cursor (*.ani)|*.ani||";
inline constexpr const char* kSoundFilter =
    "WAV Sound Files (*.wav)|*.wav|mp3 Sound Files (*.mp3)|*.mp3|midi Sound Files (*.mid)|*.mid||";
inline constexpr const char* kRcBoxFilter = "RC Files (*.rc)|*.rc|Box Files (*.box)|*.box||";

// "text|pattern|...||" to Qt's "text (pattern);;..." form.
QString QtFileFilter(const char* filter);

enum class FileMust { Exist, MayBeNew };
enum class FileResult { NameOnly, FullPath };

// The file dialog with the given filter, first entry selected. Returns the chosen file's name (or
// full path), or an empty string when the user cancels.
QString PickFile(QWidget* parent, const char* filter, FileMust must, FileResult result);

// The colour dialog, opened on black. Returns the colour as RRGGBB in lower-case hexadecimal, or
// nothing when the user cancels.
std::optional<std::string> PickColour(QWidget* parent);
