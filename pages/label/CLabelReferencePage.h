#pragma once

#include <string>

#include "pages/CPage.h"

// Misc Settings: the label module's bang commands, exported variables, shortcut flags and text
// escape sequences, for the user to read and copy. Nothing here goes into any output.
class CLabelReferencePage : public CPage {
    Q_OBJECT
  public:
    explicit CLabelReferencePage(QWidget* parent = nullptr);

    struct Fields {
        std::string BangCommandsText;
        std::string EvarCommandsText;
        std::string ShortcutFlagsText;
        std::string EscapeSequencesText;
    };
    Fields fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;
};
