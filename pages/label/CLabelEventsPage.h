#pragma once

#include "document/label/LabelEventsSettings.h"
#include "pages/CPage.h"

// Events: the actions of a label's mouse, drop, text, wheel, resize and move events, and the
// folder that dropped files go to.
class CLabelEventsPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelEventsPage(LabelEventsSettings& fields, QWidget* parent = nullptr);

    LabelEventsSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    enum Button { Left, Middle, Right };

    void OnSingleClick(Button button);
    void EnableClickEdits(Button button);
    void ChoosePath();
};
