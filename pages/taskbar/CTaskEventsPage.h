#pragma once

#include "document/taskbar/TaskEventsSettings.h"
#include "pages/CPage.h"

// Events: commands the taskbar runs on its own events, and what each mouse button does to a task
// button. The page has no buttons and no handlers; every control is always enabled.
class CTaskEventsPage : public CPage {
    Q_OBJECT
  public:
    explicit CTaskEventsPage(TaskEventsSettings& fields, QWidget* parent = nullptr);

    TaskEventsSettings& fields;

  protected:
    void DeclareControls() override;
};
