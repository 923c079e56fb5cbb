#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <string>

class QFont;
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

// The file dialog with the given filter, first entry selected. It starts where current (the
// field's value) lies when that is a path of an existing folder, with the file selected; else in
// the folder where the last file of this kind (images, cursors, sounds, configuration files...)
// was chosen, also in an earlier run; else in the working folder. Returns the chosen file's name
// (or full path), or an empty string when the user cancels.
QString PickFile(QWidget* parent, const char* filter, FileMust must, FileResult result,
                 const QString& current = {});

// A file to write to: a save-style dialog titled title, whose button says acceptLabel, in which a
// new name may be typed. It starts in the folder of startAt (a path typed before) when that folder
// exists, else where PickFile would; a name typed without a suffix gets defaultSuffix. Replacing
// an existing file is for the caller to ask about. Returns the full path, or an empty string when
// the user cancels.
QString PickFileToWrite(QWidget* parent, const QString& title, const char* filter,
                        const QString& startAt, const QString& acceptLabel,
                        const QString& defaultSuffix = {});

// The folder where the last file of the filter's kind was chosen, empty when none was; and
// remembering it (in the tool's settings file, so that the next run starts there too).
QString LastFolderFor(const char* filter);
void RememberFolderFor(const char* filter, const QString& folder);

// The colour dialog, opened on current (RRGGBB, either letter case), on black when current is no
// such colour. Returns the colour as RRGGBB in lower-case hexadecimal, or nothing when the user
// cancels.
std::optional<std::string> PickColour(QWidget* parent, const std::string& current = {});

// RRGGBB (six hexadecimal digits, either letter case) as a colour; nothing for any other text.
std::optional<QColor> ColourOfRgbHex(const std::string& text);

// A colour as RRGGBB, lower-case hexadecimal digits with leading zeros (pure red: ff0000).
std::string RgbHex(const QColor& colour);

// A font choice as the six fields of a font group take it.
struct FontChoice {
    std::string face;
    std::string colour;  // RgbHex
    int bold = 0;        // 1 only for weight 700 exactly
    std::string size;    // whole points, fraction dropped ("10" for 10.5)
    int italic = 0;
    int underline = 0;
};

// The weight on the 1..1000 scale of font files, where 400 is regular and 700 bold. Qt 6 uses
// that scale itself; semi-bold (600) and extra-bold (800) stay apart from bold.
int FontWeight(const QFont& font);
// The font's face name as settings write it.
QString FaceName(const QFont& font);
FontChoice MakeFontChoice(const QFont& font, const QColor& colour);

// The font dialog, opened on the group's current font: its face, size, bold, italic, underline and
// colour; with no face, nothing is chosen but the colour. Returns the choice, or nothing when the
// user cancels.
std::optional<FontChoice> PickFont(QWidget* parent, const FontChoice& current = {});
