#pragma once

#include <initializer_list>

#include "document/taskbar/TaskMainSettings.h"
#include "pages/CPage.h"

class CStateTabCtrl;

// Task Main Settings: the taskbar window and its remove list. Its Show Icon and Show Text boxes
// switch the taskbar tabs of the pages they make useful.
class CTaskMainPage : public CPage {
    Q_OBJECT
  public:
    explicit CTaskMainPage(TaskMainSettings& fields, QWidget* parent = nullptr);
    // Set once all taskbar pages exist: the taskbar tab set and the pages whose tabs Show Text and
    // Show Icon switch.
    void SetTaskbarTabs(CStateTabCtrl* taskbarTabs, const CPage* fontPage, const CPage* iconPage) {
        taskbarTabs_ = taskbarTabs;
        fontPage_ = fontPage;
        iconPage_ = iconPage;
    }
    // Open Form: the Font Settings and Icon Settings tabs follow Show Text and Show Icon.
    void DeriveStates() override;

    TaskMainSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    void ShowIconClicked();
    void ShowTextClicked();
    void AutoLinesClicked();
    void SolidColorsClicked();
    void AddRemoveLine();
    // Enabled states that follow the Auto Lines and Use Color Instead Of Images fields.
    void EnableMinButtonEdits();
    void EnableImageOrColourControls();
    // Makes the boxes wide enough to show the sample text whole.
    void ShowWhole(std::initializer_list<ControlRef> boxes, const char* sample);

    CStateTabCtrl* taskbarTabs_ = nullptr;
    const CPage* fontPage_ = nullptr;
    const CPage* iconPage_ = nullptr;
};
