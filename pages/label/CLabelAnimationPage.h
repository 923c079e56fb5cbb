#pragma once

#include <vector>

#include "document/label/LabelAnimationSettings.h"
#include "pages/CPage.h"

// Animation: frame animation for the normal and the hover look. The Main Settings page switches
// the hover controls off while the label is ghosted.
class CLabelAnimationPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelAnimationPage(LabelAnimationSettings& fields, QWidget* parent = nullptr);
    // The hover animation's controls, which the Main Settings page greys while the label is
    // ghosted.
    std::vector<ControlRef> HoverControls();

    LabelAnimationSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;
};
