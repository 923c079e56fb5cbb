#pragma once

#include <string>

#include "pages/CPage.h"

// Misc Settings: the taskbar's bang commands, for the user to read and copy. Nothing here goes
// into any output.
class CTaskReferencePage : public CPage {
    Q_OBJECT
  public:
    explicit CTaskReferencePage(QWidget* parent = nullptr);

    struct Fields {
        std::string DocklineBangsText;
    };
    Fields fields;

  protected:
    void DeclareControls() override;
    void OpenPage() override;
};
