#pragma once

#include <string>

#include "document/label/LabelRegionsSettings.h"
#include "pages/CPage.h"
#include "pages/label/MainPageLink.h"

// Regions: click regions per mouse button, each composed in its group and added as a line to the
// region list, which the user may also edit by hand.
class CLabelRegionsPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelRegionsPage(LabelRegionsSettings& fields, QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    MainPageLink mainPage;

    LabelRegionsSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    void OnUseLabelRegions();
    void OnAdd(RegionButton button);
    // The group edits and Add buttons work only while regions are in use; the list always does.
    void EnableGroups();
};
