#pragma once

#include "pages/CPage.h"
#include "pages/label/LabelMainSettings.h"

class CStateTabCtrl;
class CLabelAnimationPage;
class CLabelTextPage;

// Main Settings: the label's name, place, look and switches.
class CLabelMainPage : public CPage {
    Q_OBJECT
public:
    explicit CLabelMainPage(QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    void SetReferences(CStateTabCtrl* labelTabs, CLabelAnimationPage* animation, CLabelTextPage* text);

    LabelMainSettings fields;

private:
    CStateTabCtrl* labelTabs_ = nullptr;
    CLabelAnimationPage* animationPage_ = nullptr;
    CLabelTextPage* textPage_ = nullptr;
};
