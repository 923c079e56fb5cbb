#pragma once

#include "pages/CPage.h"
#include "document/label/LabelRegionsSettings.h"

class CLabelMainPage;

// Regions: click regions per mouse button.
class CLabelRegionsPage : public CPage {
    Q_OBJECT
public:
    explicit CLabelRegionsPage(QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    void SetMainPage(CLabelMainPage* mainPage) { mainPage_ = mainPage; }

    LabelRegionsSettings fields;

private:
    CLabelMainPage* mainPage_ = nullptr;
};
