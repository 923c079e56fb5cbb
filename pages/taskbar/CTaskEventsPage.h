#pragma once

#include "pages/CPage.h"
#include "document/taskbar/TaskEventsSettings.h"

// Events: button and taskbar actions.
class CTaskEventsPage : public CPage {
    Q_OBJECT
public:
    explicit CTaskEventsPage(QWidget* parent = nullptr);

    TaskEventsSettings fields;
};
