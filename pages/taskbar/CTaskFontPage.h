#pragma once

#include <cstddef>

#include "document/taskbar/TaskFontSettings.h"
#include "pages/CPage.h"
#include "pages/StateSets.h"

// Font Settings: how the text on the task buttons is drawn, one font set per button state.
class CTaskFontPage : public CPage {
    Q_OBJECT
  public:
    explicit CTaskFontPage(TaskFontSettings& fields, QWidget* parent = nullptr);

    TaskFontSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;
    QString ShowSetOf(int id) override { return sets_.ShowSetOf(id); }

  private:
    void FontShadowClicked(std::size_t state);
    void EnableShadowControls(std::size_t state);

    StateSets sets_{*this, StateSets::NormalUse::Cleared};
};
