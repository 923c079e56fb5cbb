#pragma once

#include <array>

#include "document/label/DesktopSettings.h"
#include "pages/CPage.h"

// Desktop: the desktop-icon settings of the label module's desktop or of the desktop module.
// Everything but "Set Desktop" starts switched off; the main window decides by module type
// whether "Set Desktop" switches the page (SetDesktopOptional 1) or the page is always on (0).
class CDesktopPage : public CPage {
    Q_OBJECT
  public:
    explicit CDesktopPage(DesktopSettings& fields, QWidget* parent = nullptr);

    // The "Set Desktop" action: switches the page's controls on or off from SetDesktop and
    // SetDesktopOptional. The main window runs it after a module change too.
    void SetDesktopAction();
    // Open Form, after the module type: "Set Desktop" as the user would click it, while the
    // module type lets them.
    void DeriveStates() override;
    // A label module type: "Set Desktop" is the user's switch only under the label module; the
    // desktop module's two types always write the page, without the keys that module lacks.
    void ModuleTypeChanged(const std::string& type) override;

    DesktopSettings& fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;

  private:
    void OnUseFontShadow();
    void OnSearchConfigFile();
    void EnableAll(bool enable);
    // "Desktop Alpha Transparency", "Desktop Cursor", "Search Cursor", "Remember Position": keys
    // the desktop module does not know.
    std::array<ControlRef, 4> TesselDesktopOnly();
    // The shadow's colour, its offsets and its picker, switched by "Use Font Shadow".
    std::array<ControlRef, 4> ShadowControls();
};
