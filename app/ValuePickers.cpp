/*
 * Converts pipe-separated filter strings into Qt's filter form, and opens Qt's own, non-native
 * file and colour dialogs. PickFile passes its filter through QtFileFilter before showing the
 * dialog.
 */
#include "app/ValuePickers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

QString QtFileFilter(const char* filter) {
    const QStringList parts = QString::fromLatin1(filter).split(u'|');
    QStringList entries;
    // Parts come in text/pattern pairs. For example, "RC Files (*.rc)|*.rc|Box Files
    // (*.box)|*.box||" splits into six parts, so the texts sit at 0 and 2 and the empty part at 4
    // ends the loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& text = parts[i];
        if (text.isEmpty()) break;  // the closing "||"
        // Several patterns written with ';' become space-separated, the way Qt lists them.
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // Texts such as "RC Files (*.rc)" already show their pattern; Qt reads it from there.
        entries << (text.endsWith(u')') ? text : text + " (" + patterns + ")");
    }
    return entries.join(";;");
}

QString PickFile(QWidget* parent, const char* filter, FileMust must, FileResult result) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(must == FileMust::Exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QtFileFilter(filter));
    // A cancel, or a dialog that returns no selection, both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    return result == FileResult::FullPath ? chosen.absoluteFilePath() : chosen.fileName();
}

std::optional<std::string> PickColour(QWidget* parent) {
    QColorDialog dialog(Qt::black, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor c = dialog.selectedColor();
    // Each channel (0 to 255) becomes two lower-case hex digits: red 255, green 0, blue 16 gives
    // "ff0010".
    return QString::asprintf("%02x%02x%02x", c.red(), c.green(), c.blue()).toStdString();
}
