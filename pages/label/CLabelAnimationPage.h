#pragma once

#include "document/label/LabelAnimationSettings.h"
#include "pages/CPage.h"

// Animation: frame animation for the normal and the hover look. The Main Settings page switches
// the hover controls off while the label is ghosted.
class CLabelAnimationPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelAnimationPage(LabelAnimationSettings& fields, QWidget* parent = nullptr);

    LabelAnimationSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;
};
