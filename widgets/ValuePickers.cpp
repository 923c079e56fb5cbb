/*
 * Converts the tool's "text|pattern|...||" filter strings into Qt file dialogs that start in a
 * fitting folder, and converts colours and fonts between Qt values and the text fields the
 * settings hold. PickFile and PickFileToWrite both get their starting folder from StartFor, and
 * after the user accepts they store the chosen folder with RememberFolderFor. That folder goes in
 * an INI file in the application's config location, under one key per kind of file. PickColour and
 * PickFont read the current field values through ColourOfRgbHex and write the result back through
 * RgbHex and MakeFontChoice.
 */
#include "widgets/ValuePickers.h"

#include "widgets/CFontDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
// The descriptions of the file filters the pickers are declared with (the tool's and the form's):
// shown in the user's language, the patterns in them stay as they are.
[[maybe_unused]] constexpr const char* kFilterTexts[] = {
    QT_TRANSLATE_NOOP("FileFilter", "BMP Windows Bitmap (*.bmp)"),
    QT_TRANSLATE_NOOP("FileFilter", "PNG Portable Network Graphics (*.png)"),
    QT_TRANSLATE_NOOP("FileFilter", "Cursor (*.cur)"),
    QT_TRANSLATE_NOOP("FileFilter", "Animated Cursor (*.ani)"),
    QT_TRANSLATE_NOOP("FileFilter", "WAV Sound Files (*.wav)"),
    QT_TRANSLATE_NOOP("FileFilter", "mp3 Sound Files (*.mp3)"),
    QT_TRANSLATE_NOOP("FileFilter", "midi Sound Files (*.mid)"),
    QT_TRANSLATE_NOOP("FileFilter", "RC Files (*.rc)"),
    QT_TRANSLATE_NOOP("FileFilter", "Box Files (*.box)"),
    QT_TRANSLATE_NOOP("FileFilter", "Corvid Config Forms (*.corvidform)"),
    QT_TRANSLATE_NOOP("FileFilter", "All Files (*)"),
};
}  // namespace

// Parts are read in text/pattern pairs. For kCursorFilter the result is "Cursor (*.cur);;Animated
// Cursor (*.ani)". The loop stops at the empty text of the closing "||", and a text with no
// pattern after it is dropped.
QString QtFileFilter(const char* filter) {
    const QStringList parts = QString::fromLatin1(filter).split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;  // the closing "||"
        const QString text =
            QCoreApplication::translate("FileFilter", parts[i].toUtf8().constData());
        // Several patterns in one part are separated by ";", but Qt separates them by spaces:
        // "*.bmp;*.png" becomes "*.bmp *.png".
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // Texts such as "RC Files (*.rc)" already show their pattern; Qt reads it from there.
        entries << (text.endsWith(u')') ? text : text + " (" + patterns + ")");
    }
    return entries.join(";;");
}

namespace {
// The settings key of a filter's kind of file.
QString FileKind(const char* filter) {
    const QString text = QString::fromLatin1(filter);
    const struct {
        const char* filter;
        const char* kind;
    } kinds[] = {{kImageFilter, "Images"},
                 {kCursorFilter, "Cursors"},
                 {kSoundFilter, "Sounds"},
                 {kRcBoxFilter, "ConfigurationFiles"}};
    // The four built-in filters are matched by their exact text, so a filter whose text differs by
    // even one character falls through to its pattern.
    for (const auto& k : kinds)
        if (text == QLatin1String(k.filter)) return QString::fromLatin1(k.kind);
    // Another kind is known by its first pattern ("*.corvidform").
    QString pattern = text.section(u'|', 1, 1);
    // Only letters and digits are kept, so "*.corvidform" gives the key "corvidform". Two filters
    // with the same first pattern share one remembered folder.
    return pattern.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
}

QString FoldersFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/folders.ini");
}

// Where a file dialog for the field's value starts, and the name it selects there (empty for
// none).
struct Start {
    QString folder;
    QString name;
};
Start StartFor(const char* filter, const QString& current) {
    const QFileInfo held(current);
    Start start;
    // QFileInfo reports "." as the path of a bare name such as "a.png". Such a value does not
    // count as a path, so the dialog starts in the remembered folder instead.
    if (!current.isEmpty() && held.path() != QLatin1String(".") && held.absoluteDir().exists())
        start.folder = held.absolutePath();  // the field holds a path
    else if (const QString last = LastFolderFor(filter); !last.isEmpty() && QDir(last).exists())
        start.folder = last;
    else
        start.folder = QDir::currentPath();
    // The name is selected only if a file with that name exists in the chosen folder. This works
    // for a bare name too, if the file is in the remembered folder.
    if (!current.isEmpty() && QFileInfo(QDir(start.folder), held.fileName()).isFile())
        start.name = held.fileName();
    return start;
}
}  // namespace

QString LastFolderFor(const char* filter) {
    const QSettings settings(FoldersFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("LastFolder/") + FileKind(filter)).toString();
}

void RememberFolderFor(const char* filter, const QString& folder) {
    QSettings settings(FoldersFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("LastFolder/") + FileKind(filter), folder);
}

QString PickFile(QWidget* parent, const char* filter, FileMust must, FileResult result,
                 const QString& current) {
    const Start start = StartFor(filter, current);
    QFileDialog dialog(parent, QString(), start.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // With MayBeNew the user can accept a typed name that does not exist, while the dialog keeps
    // its Open button.
    dialog.setFileMode(must == FileMust::Exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QtFileFilter(filter));
    if (!start.name.isEmpty()) dialog.selectFile(start.name);
    // When the user cancels, nothing is remembered and the result is empty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    // The folder is remembered even when only the name is returned, so StartFor can find a
    // bare-name value there next time.
    RememberFolderFor(filter, chosen.absolutePath());
    return result == FileResult::FullPath ? chosen.absoluteFilePath() : chosen.fileName();
}

QString PickFileToWrite(QWidget* parent, const QString& title, const char* filter,
                        const QString& startAt, const QString& acceptLabel,
                        const QString& defaultSuffix) {
    const QFileInfo typed(startAt);
    // With no usable startAt, StartFor gets an empty value and picks the remembered folder or the
    // working folder.
    const QString folder = !startAt.isEmpty() && typed.absoluteDir().exists()
                               ? typed.absolutePath()
                               : StartFor(filter, {}).folder;
    QFileDialog dialog(parent, title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog accepts an existing file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setNameFilter(QtFileFilter(filter));
    // Unlike in PickFile, the name is filled in even when no such file exists yet.
    if (!startAt.isEmpty() && !typed.fileName().isEmpty()) dialog.selectFile(typed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    RememberFolderFor(filter, chosen.absolutePath());
    return chosen.absoluteFilePath();
}

std::optional<QColor> ColourOfRgbHex(const std::string& text) {
    // The pattern is anchored, so "#ff0000", "fff" and an empty string all give nothing.
    static const QRegularExpression rgb(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    const QString hex = QString::fromStdString(text);
    if (!rgb.match(hex).hasMatch()) return std::nullopt;
    // For "1A2b3C", value is 0x1A2B3C, which gives red 26, green 43 and blue 60.
    const uint value = hex.toUInt(nullptr, 16);
    return QColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

std::optional<std::string> PickColour(QWidget* parent, const std::string& current) {
    QColorDialog dialog(ColourOfRgbHex(current).value_or(QColor(Qt::black)), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return RgbHex(dialog.selectedColor());
}

std::string RgbHex(const QColor& colour) {
    // toRgb converts a colour held as HSV or CMYK, so the channels read are 0..255. %02x pads each
    // channel, so (10, 0, 255) gives "0a00ff".
    const QColor c = colour.toRgb();
    return QString::asprintf("%02x%02x%02x", c.red(), c.green(), c.blue()).toStdString();
}

int FontWeight(const QFont& font) {
    return std::clamp(int(font.weight()), 1, 1000);
}

QString FaceName(const QFont& font) {
    // A family installed from two sources is listed as "Name [source]"; the face is the name.
    QString family = font.family();
    // Only a bracketed part at the very end is removed: "Sans [local]" becomes "Sans", and a
    // family without brackets is unchanged.
    static const QRegularExpression source(QStringLiteral(R"(\s*\[[^\]]*\]$)"));
    return family.remove(source);
}

FontChoice MakeFontChoice(const QFont& font, const QColor& colour) {
    FontChoice choice;
    choice.face = FaceName(font).toStdString();
    choice.colour = RgbHex(colour);
    // A weight of 600 or 800 gives 0.
    choice.bold = FontWeight(font) == 700 ? 1 : 0;
    // Sizes are counted in tenths of a point; the field takes whole points.
    const int tenths = font.pointSizeF() > 0 ? int(std::lround(font.pointSizeF() * 10)) : 0;
    choice.size = std::to_string(tenths / 10);
    choice.italic = font.italic() ? 1 : 0;
    choice.underline = font.underline() ? 1 : 0;
    return choice;
}

std::optional<FontChoice> PickFont(QWidget* parent, const FontChoice& current) {
    CFontDialog dialog(parent);
    if (!current.face.empty()) {
        QFont font(QString::fromStdString(current.face));
        bool sized = false;
        // A size that is not a number, or not positive, keeps the font's default size.
        const int points = QString::fromStdString(current.size).toInt(&sized);
        if (sized && points > 0) font.setPointSize(points);
        // Only bold == 1 gives Bold, so a semi-bold face that was saved as 0 reopens as Normal.
        font.setWeight(current.bold == 1 ? QFont::Bold : QFont::Normal);
        font.setItalic(current.italic == 1);
        font.setUnderline(current.underline == 1);
        dialog.setCurrentFont(font);
    }
    dialog.setCurrentColor(ColourOfRgbHex(current.colour).value_or(QColor(Qt::black)));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return MakeFontChoice(dialog.currentFont(), dialog.currentColor());
}
