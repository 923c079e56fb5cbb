#include "pages/label/CLabelReferencePage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "pages/ReferenceText.h"

namespace {
using Fields = CLabelReferencePage::Fields;

// The four texts: box, caption, text file, field and the height the box asks for.
struct ReferenceBox {
    int id;
    const char* caption;
    const char* file;
    std::string Fields::*field;
    int height;
};
const ReferenceBox kBangCommands{1142, QT_TRANSLATE_NOOP("CLabelReferencePage", "Bang Commands"),
                                 "bang-commands.txt", &Fields::BangCommandsText, 170};
const ReferenceBox kEvarCommands{1143,
                                 QT_TRANSLATE_NOOP("CLabelReferencePage", "!ParseEvars Commands"),
                                 "evar-commands.txt", &Fields::EvarCommandsText, 115};
const ReferenceBox kShortcutFlags{1144, QT_TRANSLATE_NOOP("CLabelReferencePage", "Shortcut Flags"),
                                  "shortcut-flags.txt", &Fields::ShortcutFlagsText, 115};
const ReferenceBox kEscapeSequences{
    1162, QT_TRANSLATE_NOOP("CLabelReferencePage", "Text Escape Sequences"), "escape-sequences.txt",
    &Fields::EscapeSequencesText, 170};
const ReferenceBox kBoxes[] = {kBangCommands, kEvarCommands, kShortcutFlags, kEscapeSequences};

// Enter in a reference box starts no new line; the page, which ignores Enter, never sees it.
class NoNewLineOnEnter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};
}  // namespace

CLabelReferencePage::CLabelReferencePage(QWidget* parent) : CPage("CLabelReferencePage", parent) {}

// Bang commands across the top, variables and flags side by side, escape sequences below.
// clang-format off
void CLabelReferencePage::DeclareControls() {
    auto& f = fields;
    Area()
        .Row().Note(tr(kBangCommands.caption)).Span(4)
        .Row().MultiEdit(kBangCommands.id, {}, f.*kBangCommands.field).Span(4)
        .Row().Note(tr(kEvarCommands.caption)).Span(2).Note(tr(kShortcutFlags.caption)).Span(2)
        .Row().MultiEdit(kEvarCommands.id, {}, f.*kEvarCommands.field).Span(2)
              .MultiEdit(kShortcutFlags.id, {}, f.*kShortcutFlags.field).Span(2)
        .Row().Note(tr(kEscapeSequences.caption)).Span(4)
        .Row().MultiEdit(kEscapeSequences.id, {}, f.*kEscapeSequences.field).Span(4)
        .ColumnStretch(0, 1).ColumnStretch(1, 1).ColumnStretch(2, 1).ColumnStretch(3, 1)
        .ColumnStretch(5, 0);
}
// clang-format on

void CLabelReferencePage::OpenPage() {
    for (const ReferenceBox& box : kBoxes) {
        QWidget* edit = Control(box.id);
        edit->setAccessibleName(tr(box.caption));  // its caption stands above it
        edit->setFixedHeight(box.height);
        edit->installEventFilter(new NoNewLineOnEnter(edit));
        fields.*box.field = ReferenceText(box.file);
    }
    PutFields();
}
