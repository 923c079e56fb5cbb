#pragma once

#include <initializer_list>
#include <span>

#include "document/label/LabelMainSettings.h"
#include "pages/CPage.h"

class CStateTabCtrl;

// Main Settings: the label's name, place, look and switches. Several of its check boxes switch
// label tabs and controls of the Text and Animation pages on and off.
class CLabelMainPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelMainPage(LabelMainSettings& fields, QWidget* parent = nullptr);
    // Set once all label pages exist: the label tab set and the Animation and Text pages, whose
    // tabs and controls this page switches.
    void SetReferences(CStateTabCtrl* labelTabs, CPage* animation, CPage* text);

    // The Label Hook page's "Hook This Label Into LSBox Or Other Label" changed: a label hooked
    // into another one neither fades, nor has its own transparency, nor moves.
    void HookIntoOtherChanged(bool hooked);
    // Open Form: the check boxes' and lists' handlers for every switch the fields set.
    void DeriveStates() override;
    // "Use Textedit" is there for the label module and for the desktop module's labels only.
    void ModuleTypeChanged(const std::string& type) override;

    LabelMainSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;
    QString ShowSetOf(int id) override;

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

    // why: what greys them, for as long as they are off.
    void Enable(std::span<const int> ids, bool enable, const QString& why = {});
    void Enable(std::initializer_list<int> ids, bool enable, const QString& why = {}) {
        Enable({ids.begin(), ids.size()}, enable, why);
    }
    void EnableTab(int tab, bool enable, const QString& why);
    // What the Text and Label Hook tabs need under an alpha map.
    QString ColoursOrNoAlphaMap() {
        return Needs(fields.UseSolidColors, true, fields.AlphaMap, false);
    }
    int& StateField(State state);

    CStateTabCtrl* labelTabs_ = nullptr;
    CPage* animationPage_ = nullptr;
    CPage* textPage_ = nullptr;
};
