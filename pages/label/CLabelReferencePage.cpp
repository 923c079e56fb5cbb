#include "pages/label/CLabelReferencePage.h"

CLabelReferencePage::CLabelReferencePage(QWidget* parent) : CPage("CLabelReferencePage", parent) {}
