#pragma once

#include "pages/CPage.h"
#include "document/label/LabelTextSettings.h"

// Text: the label's text, font, scrolling, tooltip and shadow.
class CLabelTextPage : public CPage {
    Q_OBJECT
public:
    explicit CLabelTextPage(QWidget* parent = nullptr);

    LabelTextSettings fields;
};
