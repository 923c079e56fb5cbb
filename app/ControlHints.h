#pragma once

#include <QObject>
#include <QString>
#include <utility>

class CPage;
class HintSource;
class QWidget;

// Hints on the pages' controls: a tooltip naming the key a control writes, its default and
// whether it is written now; and a marked box with a one-sentence tooltip where a typed value will
// not do what the user means (nothing typed is ever changed).
class ControlHints : public QObject {
    Q_OBJECT
  public:
    ControlHints(QObject* parent, HintSource& source);

    // The hint a control of a page shows as its tooltip; empty when it has none.
    QString HintFor(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Watch(CPage* page);
    void MarkValue(CPage* page, int id);

    HintSource& source_;
};

// The page and resource number of a page control, or of the control that holds widget (an
// editable combo's line edit); {nullptr, 0} for anything else.
std::pair<CPage*, int> PageControl(QWidget* widget);
