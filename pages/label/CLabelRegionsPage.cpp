#include "pages/label/CLabelRegionsPage.h"

CLabelRegionsPage::CLabelRegionsPage(QWidget* parent) : CPage("CLabelRegionsPage", parent) {}
