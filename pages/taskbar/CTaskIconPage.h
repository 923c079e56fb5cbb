#pragma once

#include "pages/CPage.h"
#include "document/taskbar/TaskIconSettings.h"

// Icon Settings: per-state button icons.
class CTaskIconPage : public CPage {
    Q_OBJECT
public:
    explicit CTaskIconPage(QWidget* parent = nullptr);

    TaskIconSettings fields;
};
