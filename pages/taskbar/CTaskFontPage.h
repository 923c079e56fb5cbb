#pragma once

#include "pages/CPage.h"
#include "document/taskbar/TaskFontSettings.h"

// Font Settings: per-state button fonts.
class CTaskFontPage : public CPage {
    Q_OBJECT
public:
    explicit CTaskFontPage(QWidget* parent = nullptr);

    TaskFontSettings fields;
};
