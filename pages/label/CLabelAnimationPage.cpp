#include "pages/label/CLabelAnimationPage.h"

CLabelAnimationPage::CLabelAnimationPage(QWidget* parent) : CPage("CLabelAnimationPage", parent) {}
