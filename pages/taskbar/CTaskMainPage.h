#pragma once

#include "pages/CPage.h"
#include "pages/taskbar/TaskMainSettings.h"

class CStateTabCtrl;

// Task Main Settings: the taskbar window and its remove list.
class CTaskMainPage : public CPage {
    Q_OBJECT
public:
    explicit CTaskMainPage(QWidget* parent = nullptr);
    // Set by the main window once all taskbar pages exist.
    void SetTaskbarTabs(CStateTabCtrl* taskbarTabs) { taskbarTabs_ = taskbarTabs; }

    TaskMainSettings fields;

private:
    CStateTabCtrl* taskbarTabs_ = nullptr;
};
