#include "pages/taskbar/CTaskEventsPage.h"

CTaskEventsPage::CTaskEventsPage(QWidget* parent) : CPage("CTaskEventsPage", parent) {}
