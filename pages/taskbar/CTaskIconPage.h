#pragma once

#include "document/taskbar/TaskIconSettings.h"
#include "pages/CPage.h"
#include "pages/StateSets.h"

// Icon Settings: where and how the application icon is drawn on the task buttons, one icon set per
// button state.
class CTaskIconPage : public CPage {
    Q_OBJECT
  public:
    explicit CTaskIconPage(TaskIconSettings& fields, QWidget* parent = nullptr);

    TaskIconSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;
    QString ShowSetOf(int id) override { return sets_.ShowSetOf(id); }

  private:
    StateSets sets_{*this, StateSets::NormalUse::Cleared};
};
