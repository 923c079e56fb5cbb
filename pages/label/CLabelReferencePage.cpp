#include "pages/label/CLabelReferencePage.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>

#include "pages/ReferenceText.h"

namespace {
using Fields = CLabelReferencePage::Fields;

// The four texts: box, caption, text file, field, and whether the box is as high as its text
// (the short lists) or shares the page's spare height.
struct ReferenceBox {
    int id;
    const char* caption;
    const char* file;
    std::string Fields::*field;
    bool fitsText;
};
const ReferenceBox kBangCommands{1142, QT_TRANSLATE_NOOP("CLabelReferencePage", "Bang Commands"),
                                 "bang-commands.txt", &Fields::BangCommandsText, false};
const ReferenceBox kEvarCommands{1143,
                                 QT_TRANSLATE_NOOP("CLabelReferencePage", "!ParseEvars Commands"),
                                 "evar-commands.txt", &Fields::EvarCommandsText, true};
const ReferenceBox kShortcutFlags{1144, QT_TRANSLATE_NOOP("CLabelReferencePage", "Shortcut Flags"),
                                  "shortcut-flags.txt", &Fields::ShortcutFlagsText, true};
const ReferenceBox kEscapeSequences{
    1162, QT_TRANSLATE_NOOP("CLabelReferencePage", "Text Escape Sequences"), "escape-sequences.txt",
    &Fields::EscapeSequencesText, false};
const ReferenceBox kBoxes[] = {kBangCommands, kEvarCommands, kShortcutFlags, kEscapeSequences};

constexpr EditStyle kReadOnly{.readOnly = true};

// The height that shows lines of the box's text, frame and margins included.
int HeightFor(const QPlainTextEdit* box, int lines) {
    return box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() +
           2 * int(box->document()->documentMargin()) + 4;
}
}  // namespace

CLabelReferencePage::CLabelReferencePage(QWidget* parent) : CPage("CLabelReferencePage", parent) {}

// Bang commands across the top, variables and flags side by side, escape sequences below. The
// texts are there to read and copy.
// clang-format off
void CLabelReferencePage::DeclareControls() {
    auto& f = fields;
    Area()
        .Row().Note(tr(kBangCommands.caption)).Span(4)
        .Row().MultiEdit(kBangCommands.id, {}, f.*kBangCommands.field, kReadOnly).Span(4)
        .Row().Note(tr(kEvarCommands.caption)).Span(2).Note(tr(kShortcutFlags.caption)).Span(2)
        .Row().MultiEdit(kEvarCommands.id, {}, f.*kEvarCommands.field, kReadOnly).Span(2)
              .MultiEdit(kShortcutFlags.id, {}, f.*kShortcutFlags.field, kReadOnly).Span(2)
        .Row().Note(tr(kEscapeSequences.caption)).Span(4)
        .Row().MultiEdit(kEscapeSequences.id, {}, f.*kEscapeSequences.field, kReadOnly).Span(4)
        .ColumnStretch(0, 1).ColumnStretch(1, 1).ColumnStretch(2, 1).ColumnStretch(3, 1)
        .ColumnStretch(5, 0);
}
// clang-format on

void CLabelReferencePage::OpenPage() {
    for (const ReferenceBox& box : kBoxes) {
        auto* edit = static_cast<QPlainTextEdit*>(Control(&(fields.*box.field)));
        edit->setAccessibleName(tr(box.caption));  // its caption stands above it
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        fields.*box.field = ReferenceText(box.file);
    }
    PutFields();
    // The short lists, side by side, are never higher than their text; the long ones share the
    // rest of the page. Each keeps a few lines when the page is low.
    int lines = 0;
    for (const ReferenceBox& box : kBoxes)
        if (box.fitsText)
            lines = std::max(
                lines, static_cast<QPlainTextEdit*>(Control(&(fields.*box.field)))->blockCount());
    for (const ReferenceBox& box : kBoxes) {
        auto* edit = static_cast<QPlainTextEdit*>(Control(&(fields.*box.field)));
        edit->setMinimumHeight(std::max(HeightFor(edit, 3), edit->minimumSizeHint().height()));
        if (box.fitsText)
            edit->setMaximumHeight(std::max(HeightFor(edit, lines), edit->minimumHeight()));
    }
    FillHeight();
}
