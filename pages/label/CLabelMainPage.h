#pragma once

#include <array>
#include <vector>

#include "document/label/LabelMainSettings.h"
#include "pages/CPage.h"

class CStateTabCtrl;

// Main Settings: the label's name, place, look and switches. Several of its check boxes switch
// label tabs and controls of the Text and Animation pages on and off.
class CLabelMainPage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelMainPage(LabelMainSettings& fields, QWidget* parent = nullptr);
    // Controls of another page that this page switches.
    struct OtherControls {
        CPage* page = nullptr;
        std::vector<ControlRef> controls;
    };
    // The pages whose tabs this page switches: a ghosted label has no events or regions, an
    // alpha map no text or hook.
    struct SwitchedTabs {
        const CPage* text = nullptr;
        const CPage* events = nullptr;
        const CPage* regions = nullptr;
        const CPage* hook = nullptr;
    };
    // Set once all label pages exist: the label tab set and the pages whose tabs this page
    // switches, and the controls of other pages that a ghosted label has no use for.
    void SetReferences(CStateTabCtrl* labelTabs, SwitchedTabs tabs,
                       std::vector<OtherControls> ghosted);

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

    // The tab of page, one of switchedTabs_.
    void EnableTab(const CPage* page, bool enable, const QString& why);
    // What the Text and Label Hook tabs need under an alpha map.
    QString ColoursOrNoAlphaMap() {
        return Needs(fields.UseSolidColors, true, fields.AlphaMap, false);
    }
    int& StateField(State state);
    // A state's colour set: its three colour boxes and their picker buttons.
    std::array<ControlRef, 6> ColourSet(State state);
    std::array<ControlRef, 3> BorderMethods();
    // The three image boxes and their picker buttons; the four border boxes.
    std::array<ControlRef, 6> ImageRows();
    std::array<ControlRef, 4> ImageBorders();

    CStateTabCtrl* labelTabs_ = nullptr;
    SwitchedTabs switchedTabs_;
    std::vector<OtherControls> ghostedElsewhere_;
};
