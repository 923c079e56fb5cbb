/*
 * Shows the taskbar's bang command list in a read-only multi-line box. OpenPage makes the text
 * selectable, loads it from a reference file into the page's own field, and puts it into the box.
 * It then lets the box fill the page height.
 */
#include "pages/taskbar/CTaskReferencePage.h"

#include <QPlainTextEdit>

#include "pages/ReferenceText.h"

CTaskReferencePage::CTaskReferencePage(QWidget* parent) : CPage("CTaskReferencePage", parent) {}

void CTaskReferencePage::DeclareControls() {
    Area()
        .Row()
        .MultiEdit(1307, {}, fields.DocklineBangsText, {.readOnly = true})
        .Name(tr("Dockline Bang Commands"))
        .ColumnStretch(0, 1)
        .ColumnStretch(1, 0)
        .ColumnStretch(3, 0)
        .ColumnStretch(5, 0);
}

void CTaskReferencePage::OpenPage() {
    // The list fills the page and scrolls by itself; it is there to read and copy.
    auto* bangs = static_cast<QPlainTextEdit*>(Control(&fields.DocklineBangsText));
    bangs->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    fields.DocklineBangsText = ReferenceText("dockline-bangs.txt");
    PutFields();
    FillHeight();
}
