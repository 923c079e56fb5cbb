#include "pages/taskbar/CTaskReferencePage.h"

CTaskReferencePage::CTaskReferencePage(QWidget* parent) : CPage("CTaskReferencePage", parent) {}
