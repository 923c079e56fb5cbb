#pragma once

#include "pages/CPage.h"

// Misc Settings: reference lists of the label module.
class CLabelReferencePage : public CPage {
    Q_OBJECT
public:
    explicit CLabelReferencePage(QWidget* parent = nullptr);

};
