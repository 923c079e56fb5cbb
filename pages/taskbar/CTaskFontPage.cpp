#include "pages/taskbar/CTaskFontPage.h"

CTaskFontPage::CTaskFontPage(QWidget* parent) : CPage("CTaskFontPage", parent) {}
