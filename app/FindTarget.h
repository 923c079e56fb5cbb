#pragma once

#include <QString>

#include "app/KeyHints.h"

class CStateTabCtrl;
class QWidget;

// What Find Setting needs of the window it searches: the form and its texts (as the key hints
// do), the two tab sets, and why a label tab is greyed by the module type.
class FindTarget : public HintSource {
  public:
    // The window itself, which the bar watches and opens over.
    virtual QWidget* TargetWindow() = 0;
    // The tab set of the pages that feed the text.
    virtual CStateTabCtrl* Tabs(TextSide side) const = 0;
    // The module type chosen now, as ModuleBit gives it (0 for none).
    virtual unsigned ModuleTypeBit() const = 0;
    // "needs Tessel or Dockline": the module types of modules, named as the module list names
    // them; empty when there are none.
    virtual QString ModulesNeeded(unsigned modules) const = 0;
};
