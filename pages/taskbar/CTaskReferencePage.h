#pragma once

#include "pages/CPage.h"

// Misc Settings: the taskbar's bang commands.
class CTaskReferencePage : public CPage {
    Q_OBJECT
public:
    explicit CTaskReferencePage(QWidget* parent = nullptr);

};
