#pragma once

#include "pages/CPage.h"
#include "document/label/LabelEventsSettings.h"

// Events: what the label does on mouse, drop and timer events.
class CLabelEventsPage : public CPage {
    Q_OBJECT
public:
    explicit CLabelEventsPage(QWidget* parent = nullptr);

    LabelEventsSettings fields;
};
