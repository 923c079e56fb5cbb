#pragma once

#include "pages/CPage.h"
#include "document/label/DesktopSettings.h"

// Desktop: desktop-icon settings.
class CDesktopPage : public CPage {
    Q_OBJECT
public:
    explicit CDesktopPage(QWidget* parent = nullptr);

    DesktopSettings fields;
};
