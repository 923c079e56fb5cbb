#pragma once

#include "document/label/ShortcutsSettings.h"
#include "pages/CPage.h"
#include "pages/label/MainPageLink.h"

// Shortcuts: composes shortcut lines for the label's shortcut emulation and collects them in a
// list the user may also edit by hand.
class CShortcutsPage : public CPage {
    Q_OBJECT
  public:
    explicit CShortcutsPage(ShortcutsSettings& fields, QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    MainPageLink mainPage;
    // Open Form: the emulation switch.
    void DeriveStates() override;

    ShortcutsSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    void OnUseShortcut2();
    void OnAddShortcut();
    void EnableShortcutControls(bool enable);
};
