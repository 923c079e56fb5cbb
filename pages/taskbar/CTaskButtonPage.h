#pragma once

#include <cstddef>

#include "document/taskbar/TaskButtonSettings.h"
#include "pages/CPage.h"
#include "pages/StateSets.h"

// Button: how the taskbar draws its task buttons, one image or colour set per button state.
class CTaskButtonPage : public CPage {
    Q_OBJECT
  public:
    explicit CTaskButtonPage(TaskButtonSettings& fields, QWidget* parent = nullptr);

    TaskButtonSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;
    QString ShowSetOf(int id) override { return sets_.ShowSetOf(id); }

  private:
    void SolidColorsClicked(std::size_t state);
    // A set's solid-colour controls take turns with its image controls.
    void EnableImageOrColours(std::size_t state);

    StateSets sets_{*this, StateSets::NormalUse::Kept};
};
