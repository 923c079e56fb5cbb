#pragma once

#include <initializer_list>
#include <span>

#include "pages/CPage.h"
#include "document/label/LabelMainSettings.h"

class CStateTabCtrl;
class CLabelAnimationPage;
class CLabelTextPage;

// Main Settings: the label's name, place, look and switches. Several of its check boxes switch
// label tabs and controls of the Text and Animation pages on and off.
class CLabelMainPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelMainPage(QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    void SetReferences(CStateTabCtrl* labelTabs, CLabelAnimationPage* animation,
                       CLabelTextPage* text);

    // The Label Hook page's "Hook This Label Into LSBox Or Other Label" changed: a label hooked
    // into another one neither fades, nor has its own transparency, nor moves.
    void HookIntoOtherChanged(bool hooked);
    // Open Form: the check boxes' and lists' handlers for every switch the fields set.
    void DeriveStates() override;

    LabelMainSettings fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    enum State { Normal, Hover, Pressed };

    void OnMoveable();
    void OnSnapLabel();
    void OnTransparencyMode();
    void OnUseSolidColors();
    void OnAlphaMap();
    void OnGhosted();
    void OnStateCheck(State state);
    void OnConfRadio(State state);

    void Enable(std::span<const int> ids, bool enable);
    void Enable(std::initializer_list<int> ids, bool enable) {
        Enable({ids.begin(), ids.size()}, enable);
    }
    void EnableTab(int tab, bool enable);
    int& StateField(State state);

    CStateTabCtrl* labelTabs_ = nullptr;
    CLabelAnimationPage* animationPage_ = nullptr;
    CLabelTextPage* textPage_ = nullptr;
};
