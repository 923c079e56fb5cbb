/*
 * Builds the two modal dialogs for reading a label out of a configuration file and for confirming
 * an update to one, plus the diff text the confirmation shows. ChooseLabel lists each found label
 * with its line and returns the chosen name. ConfirmUpdate turns an UpdatePlan into lines through
 * UpdateDiffLines, shows them in a fixed-width read-only box and tints each line by its first
 * character. The marks that Numbered writes ('-', '+' or a space) and the tinting must therefore
 * agree. NumberWidth gives all lines one shared width for their numbers.
 */
#include "app/ConfigFileDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "widgets/AppResources.h"

namespace {

// The number is padded on the left to width characters and the text is decoded as UTF-8. For
// example, mark '-', number 7, width 3 and text "old" give "-   7  old".
QString Numbered(char mark, std::uint64_t number, const std::string& text, int width) {
    return QString("%1 %2  %3")
        .arg(QChar(mark))
        .arg(static_cast<qulonglong>(number), width)
        .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Takes the last entry of each list as its largest number and counts its digits. It starts at 1,
// so an empty plan still gets width 1. For example, last numbers 98 and 103 give width 3.
int NumberWidth(const UpdatePlan& plan) {
    std::uint64_t largest = 1;
    for (const auto* lines : {&plan.removed, &plan.added})
        if (!lines->empty()) largest = std::max(largest, lines->back().number);
    return static_cast<int>(QString::number(static_cast<qulonglong>(largest)).size());
}

}  // namespace

// Rows are added in the order of labels, so the current row indexes labels directly. Row 0 is
// preselected so that Open works at once. Activating a row by double-click or Enter accepts as
// Open does. With no labels there is no current row, and the result is nullopt as on Cancel.
std::optional<std::string> ChooseLabel(QWidget* parent, const QString& file,
                                       const std::vector<FoundName>& labels) {
    QDialog dialog(parent);
    dialog.setObjectName("ChooseLabel");
    dialog.setWindowTitle(kToolName);
    auto* layout = new QVBoxLayout(&dialog);
    auto* caption =
        new QLabel(QCoreApplication::translate("ConfigFileDialogs",
                                               "%1 holds %2 labels. Which one do you want to open?")
                       .arg(file)
                       .arg(labels.size()),
                   &dialog);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    auto* list = new QListWidget(&dialog);
    list->setObjectName("Labels");
    caption->setBuddy(list);
    for (const FoundName& label : labels)
        list->addItem(QCoreApplication::translate("ConfigFileDialogs", "%1    (line %2)")
                          .arg(QString::fromStdString(label.name))
                          .arg(static_cast<qulonglong>(label.line)));
    list->setCurrentRow(0);
    list->setAccessibleName(QCoreApplication::translate("ConfigFileDialogs", "Labels in the file"));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    list->setFocus();
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return labels[static_cast<std::size_t>(list->currentRow())].name;
}

// Uses a longest-common-subsequence table over the line texts. kept(i, j) is the number of lines
// before[i..] and after[j..] can share, filled from the ends backwards. The walk from (0, 0) then
// emits shared lines as kept and otherwise takes whichever step leaves more to share. For example,
// before "A B" and after "A C" give " A", "- B", "+ C".
QStringList UpdateDiffLines(const UpdatePlan& plan) {
    const int width = NumberWidth(plan);
    const std::vector<NumberedLine>& before = plan.removed;
    const std::vector<NumberedLine>& after = plan.added;
    const std::size_t n = before.size(), m = after.size();
    QStringList lines;
    // The longest run of lines both keep, so that only what changes is marked; a block too large
    // for that is shown whole, removed then added.
    if (n * m > 4'000'000) {
        for (const NumberedLine& line : before)
            lines << Numbered('-', line.number, line.text, width);
        for (const NumberedLine& line : after)
            lines << Numbered('+', line.number, line.text, width);
        return lines;
    }
    // The extra row and column stay zero and stand for an empty remainder, so at(i + 1, j) and
    // at(i, j + 1) are valid at the edges.
    std::vector<std::uint32_t> kept((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
        return kept[i * (m + 1) + j];
    };
    // Counts i and j down from n-1 and m-1 to 0 without an unsigned index wrapping below zero.
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = before[i].text == after[j].text ? at(i + 1, j + 1) + 1
                                                       : std::max(at(i + 1, j), at(i, j + 1));
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && before[i].text == after[j].text) {
            // A kept line shows the number it has after the update.
            lines << Numbered(' ', after[j].number, after[j].text, width);
            ++i, ++j;
        } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
            lines << Numbered('-', before[i].number, before[i].text, width);
            ++i;
        } else {
            lines << Numbered('+', after[j].number, after[j].text, width);
            ++j;
        }
    }
    return lines;
}

// The caption reads differently when nothing is removed, a plain append. Returns true only when
// the dialog is accepted through Update.
bool ConfirmUpdate(QWidget* parent, const QString& file, const UpdatePlan& plan) {
    QDialog dialog(parent);
    dialog.setObjectName("ConfirmUpdate");
    dialog.setWindowTitle(kToolName);
    auto* layout = new QVBoxLayout(&dialog);
    const QString what =
        plan.removed.empty()
            ? QCoreApplication::translate(
                  "ConfigFileDialogs",
                  "%1 holds no lines of this label yet: %2 lines will be appended.")
                  .arg(file)
                  .arg(plan.added.size())
            : QCoreApplication::translate(
                  "ConfigFileDialogs",
                  "In %1, the %2 lines of this label will be replaced by %3 "
                  "lines (marked - and +); every other line stays as "
                  "it is.")
                  .arg(file)
                  .arg(plan.removed.size())
                  .arg(plan.added.size());
    auto* caption = new QLabel(what, &dialog);
    caption->setWordWrap(true);
    layout->addWidget(caption);

    auto* diff = new QPlainTextEdit(&dialog);
    diff->setObjectName("UpdateDiff");
    diff->setAccessibleName(
        QCoreApplication::translate("ConfigFileDialogs", "Lines removed and added"));
    diff->setReadOnly(true);
    diff->setLineWrapMode(QPlainTextEdit::NoWrap);
    diff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QStringList lines = UpdateDiffLines(plan);
    diff->setPlainText(lines.join(u'\n'));
    // Removed lines on red, added ones on green, in colours that read in light and dark themes.
    const QColor removed(220, 60, 60, 70), added(60, 170, 60, 70);
    QList<QTextEdit::ExtraSelection> marks;
    // With no wrapping and '\n' joins, each block is one diff line. Kept lines start with a space
    // and stay untinted. FullWidthSelection stretches the tint across the whole row.
    for (QTextBlock block = diff->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith('-') && !block.text().startsWith('+')) continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.format.setBackground(block.text().startsWith('-') ? removed : added);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks << mark;
    }
    diff->setExtraSelections(marks);
    layout->addWidget(diff, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* update = buttons->addButton(
        QCoreApplication::translate("ConfigFileDialogs", "&Update"), QDialogButtonBox::AcceptRole);
    update->setObjectName("Update");
    // Neither button is auto-default, so Enter in the diff box does not press Update or Cancel.
    update->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(720, 480);
    diff->setFocus();
    return dialog.exec() == QDialog::Accepted;
}
