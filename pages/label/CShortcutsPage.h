#pragma once

#include "pages/CPage.h"
#include "document/label/ShortcutsSettings.h"

class CLabelMainPage;

// Shortcuts: shortcut emulation lines.
class CShortcutsPage : public CPage {
    Q_OBJECT
public:
    explicit CShortcutsPage(QWidget* parent = nullptr);
    // Set by the main window once all label pages exist.
    void SetMainPage(CLabelMainPage* mainPage) { mainPage_ = mainPage; }

    ShortcutsSettings fields;

private:
    CLabelMainPage* mainPage_ = nullptr;
};
