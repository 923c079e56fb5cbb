#include "pages/label/CLabelEventsPage.h"

CLabelEventsPage::CLabelEventsPage(QWidget* parent) : CPage("CLabelEventsPage", parent) {}
