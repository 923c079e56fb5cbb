#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "document/ConfigFile.h"
#include "document/FormSettings.h"

// Form files: the module type and every page's fields as a small JSON document (docs/FORMS.md).
inline constexpr const char* kFormFormat = "Corvid Config Tool form";
inline constexpr int kFormVersion = 1;
// A form holds a few kilobytes, a long list of region or hook lines a few megabytes; anything far
// larger is not one, and is not read whole.
inline constexpr qint64 kFormMaxBytes = 64 * 1024 * 1024;
inline constexpr const char* kFormFilter =
    "Corvid Config Forms (*.corvidform)|*.corvidform|All Files (*)|*||";

// What became of reading a form.
struct FormRead {
    bool read = false;
    // When not read: what is wrong with the file, e.g. "LabelMain.Ghosted must be 0 or 1".
    std::string problem;
    // Keys this version does not know; they are ignored.
    std::vector<std::string> warnings;
};

// The form as the bytes of its file.
QByteArray FormBytes(FormSettings form);

// Reads a form from its bytes (at most kFormMaxBytes). form changes only when the whole form was
// read: every known key with a value of the right type, the rest keeping the defaults.
FormRead ReadForm(const QByteArray& bytes, FormSettings& form);
// Reads at most kFormMaxBytes of the file at path, then as ReadForm. The path is as document/'s
// file calls take it (app/FileNames.h): bytes on POSIX, which need not be UTF-8.
FormRead ReadFormFile(const std::string& path, FormSettings& form);
// The same for a name that Qt gave.
FormRead ReadFormFile(const QString& path, FormSettings& form);

// Writes the form to path as a save into a configuration file does (document/ConfigFile.h): the
// complete new file or the old one, the file's identity kept. A form that could not be read back
// (larger than kFormMaxBytes, or a field the reader refuses) is not written.
ConfigFileSave WriteFormFile(const QString& path, const FormSettings& form);
