#include "pages/taskbar/CTaskButtonPage.h"

CTaskButtonPage::CTaskButtonPage(QWidget* parent) : CPage("CTaskButtonPage", parent) {}
