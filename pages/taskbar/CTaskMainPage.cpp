#include "pages/taskbar/CTaskMainPage.h"

CTaskMainPage::CTaskMainPage(QWidget* parent) : CPage("CTaskMainPage", parent) {
    PutFields();
}
