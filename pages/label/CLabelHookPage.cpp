#include "pages/label/CLabelHookPage.h"

CLabelHookPage::CLabelHookPage(QWidget* parent) : CPage("CLabelHookPage", parent) {}
