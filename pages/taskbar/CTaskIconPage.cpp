#include "pages/taskbar/CTaskIconPage.h"

CTaskIconPage::CTaskIconPage(QWidget* parent) : CPage("CTaskIconPage", parent) {}
