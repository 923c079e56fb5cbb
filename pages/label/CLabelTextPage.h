#pragma once

#include <vector>

#include "document/label/LabelTextSettings.h"
#include "pages/CPage.h"

// Text: the label's text, font, scrolling, tooltip and shadow. The Main Settings page switches
// the tooltip controls off while the label is ghosted.
class CLabelTextPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelTextPage(LabelTextSettings& fields, QWidget* parent = nullptr);
    // The tooltip's controls, which the Main Settings page greys while the label is ghosted.
    std::vector<ControlRef> TooltipControls();

    LabelTextSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    void OnFontShadow();
    void EnableShadowControls();
    void OnFontSmoothing();
};
