#include "pages/label/CLabelMainPage.h"

CLabelMainPage::CLabelMainPage(QWidget* parent) : CPage("CLabelMainPage", parent) {
    PutFields();
}

void CLabelMainPage::SetReferences(CStateTabCtrl* labelTabs, CLabelAnimationPage* animation,
                                   CLabelTextPage* text) {
    labelTabs_ = labelTabs;
    animationPage_ = animation;
    textPage_ = text;
}
