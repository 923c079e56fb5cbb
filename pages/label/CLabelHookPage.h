#pragma once

#include "pages/CPage.h"
#include "document/label/LabelHookSettings.h"

class CLabelMainPage;

// Label Hook: modules and labels hooked into this label.
class CLabelHookPage : public CPage {
    Q_OBJECT
public:
    explicit CLabelHookPage(QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    void SetMainPage(CLabelMainPage* mainPage) { mainPage_ = mainPage; }

    LabelHookSettings fields;

private:
    CLabelMainPage* mainPage_ = nullptr;
};
