#include "pages/label/CDesktopPage.h"

CDesktopPage::CDesktopPage(QWidget* parent) : CPage("CDesktopPage", parent) {}
