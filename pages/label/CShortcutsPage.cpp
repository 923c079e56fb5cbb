#include "pages/label/CShortcutsPage.h"

CShortcutsPage::CShortcutsPage(QWidget* parent) : CPage("CShortcutsPage", parent) {}
