#pragma once

#include <string>

#include "document/label/LabelHookSettings.h"
#include "pages/CPage.h"
#include "pages/label/MainPageLink.h"

// Label Hook: modules and labels hooked into this label, and whether the label itself is hooked
// into a box or another label, which takes some Main Settings controls away.
class CLabelHookPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelHookPage(LabelHookSettings& fields, QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    MainPageLink mainPage;
    // Open Form: a label hooked into another one takes Main Settings controls away.
    void DeriveStates() override;

    LabelHookSettings& fields;

  signals:
    // "Hook This Label Into LSBox Or Other Label" changed: the Main Settings page takes away what
    // a hooked label has no use for.
    void HookIntoOtherChanged(bool hooked);

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    void OnAddSlider();
    void OnAddLabel();
    void OnHookIntoOther();
};
