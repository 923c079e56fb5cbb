#pragma once

#include "pages/CPage.h"
#include "document/label/LabelAnimationSettings.h"

// Animation: frame animation for the normal and hover look.
class CLabelAnimationPage : public CPage {
    Q_OBJECT
public:
    explicit CLabelAnimationPage(QWidget* parent = nullptr);

    LabelAnimationSettings fields;
};
