#include "pages/taskbar/CTaskReferencePage.h"

#include "pages/ReferenceText.h"

namespace {
constexpr int kBangs = 1307;
}

CTaskReferencePage::CTaskReferencePage(QWidget* parent) : CPage("CTaskReferencePage", parent) {}

void CTaskReferencePage::DeclareControls() {
    Area()
        .Row()
        .MultiEdit(kBangs, {}, fields.DocklineBangsText)
        .Name(tr("Dockline Bang Commands"))
        .ColumnStretch(0, 1)
        .ColumnStretch(1, 0)
        .ColumnStretch(3, 0)
        .ColumnStretch(5, 0);
}

void CTaskReferencePage::OpenPage() {
    Control(kBangs)->setMinimumHeight(510);
    fields.DocklineBangsText = ReferenceText("dockline-bangs.txt");
    PutFields();
}
