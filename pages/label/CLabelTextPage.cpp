#include "pages/label/CLabelTextPage.h"

CLabelTextPage::CLabelTextPage(QWidget* parent) : CPage("CLabelTextPage", parent) {}
