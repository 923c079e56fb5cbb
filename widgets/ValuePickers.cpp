#include "widgets/ValuePickers.h"

#include "widgets/CFontDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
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

QString QtFileFilter(const char* filter) {
    const QStringList parts = QString::fromLatin1(filter).split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;  // the closing "||"
        const QString text =
            QCoreApplication::translate("FileFilter", parts[i].toUtf8().constData());
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // Texts such as "RC Files (*.rc)" already show their pattern; Qt reads it from there.
        entries << (text.endsWith(u')') ? text : text + " (" + patterns + ")");
    }
    return entries.join(";;");
}

QString PickFile(QWidget* parent, const char* filter, FileMust must, FileResult result) {
    // Every pick starts afresh in the working folder, not where the last one ended.
    QFileDialog dialog(parent, QString(), QDir::currentPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(must == FileMust::Exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QtFileFilter(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    return result == FileResult::FullPath ? chosen.absoluteFilePath() : chosen.fileName();
}

QString PickFileToWrite(QWidget* parent, const QString& title, const char* filter,
                        const QString& startAt, const QString& acceptLabel,
                        const QString& defaultSuffix) {
    const QFileInfo typed(startAt);
    const QString folder = !startAt.isEmpty() && typed.absoluteDir().exists() ? typed.absolutePath()
                                                                              : QDir::currentPath();
    QFileDialog dialog(parent, title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setNameFilter(QtFileFilter(filter));
    if (!startAt.isEmpty() && !typed.fileName().isEmpty()) dialog.selectFile(typed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

std::optional<std::string> PickColour(QWidget* parent) {
    QColorDialog dialog(Qt::black, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return RgbHex(dialog.selectedColor());
}

std::string RgbHex(const QColor& colour) {
    const QColor c = colour.toRgb();
    return QString::asprintf("%02x%02x%02x", c.red(), c.green(), c.blue()).toStdString();
}

int FontWeight(const QFont& font) {
    return std::clamp(int(font.weight()), 1, 1000);
}

QString FaceName(const QFont& font) {
    // A family installed from two sources is listed as "Name [source]"; the face is the name.
    QString family = font.family();
    static const QRegularExpression source(QStringLiteral(R"(\s*\[[^\]]*\]$)"));
    return family.remove(source);
}

FontChoice MakeFontChoice(const QFont& font, const QColor& colour) {
    FontChoice choice;
    choice.face = FaceName(font).toStdString();
    choice.colour = RgbHex(colour);
    choice.bold = FontWeight(font) == 700 ? 1 : 0;
    // Sizes are counted in tenths of a point; the field takes whole points.
    const int tenths = font.pointSizeF() > 0 ? int(std::lround(font.pointSizeF() * 10)) : 0;
    choice.size = std::to_string(tenths / 10);
    choice.italic = font.italic() ? 1 : 0;
    choice.underline = font.underline() ? 1 : 0;
    return choice;
}

std::optional<FontChoice> PickFont(QWidget* parent) {
    CFontDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return MakeFontChoice(dialog.currentFont(), dialog.currentColor());
}
