#pragma once

#include <string>

#include "document/label/LabelHookSettings.h"
#include "pages/CPage.h"

class CLabelMainPage;

// Label Hook: modules and labels hooked into this label, and whether the label itself is hooked
// into a box or another label, which takes some Main Settings controls away.
class CLabelHookPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelHookPage(QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    void SetMainPage(CLabelMainPage* mainPage) { mainPage_ = mainPage; }
    // Open Form: a label hooked into another one takes Main Settings controls away.
    void DeriveStates() override;

    LabelHookSettings fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    void OnAddSlider();
    void OnAddLabel();
    void OnHookIntoOther();
    // The Main Settings label name as the user has it now.
    std::string LabelName();

    CLabelMainPage* mainPage_ = nullptr;
};
