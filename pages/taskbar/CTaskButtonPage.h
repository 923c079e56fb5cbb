#pragma once

#include "pages/CPage.h"
#include "document/taskbar/TaskButtonSettings.h"

// Button: per-state button images or solid colours.
class CTaskButtonPage : public CPage {
    Q_OBJECT
public:
    explicit CTaskButtonPage(QWidget* parent = nullptr);

    TaskButtonSettings fields;
};
