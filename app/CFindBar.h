#pragma once

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <map>
#include <vector>

#include "app/SettingSearch.h"
#include "document/FieldValue.h"

class FindTarget;
class QAction;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QTreeView;
class FindResults;

// Find Setting (Ctrl+F): a bar above the tabs with a search field, and below it, over the pages,
// the settings that match what is typed: page, caption, key and value of each, the best match
// first. Enter or a click opens the setting's page (on the other tab set too), scrolls to the
// control, gives it the focus and marks it for a moment. A setting that cannot be opened now (its
// tab or the control is greyed) shows why instead. Escape closes the bar and gives the focus back.
//
// The index comes from the pages' declarations, so searching builds no page. The keys come from
// the key finder a few at a time while the bar is open; Enter waits for the rest.
class CFindBar : public QWidget {
    Q_OBJECT
  public:
    explicit CFindBar(FindTarget& window);
    ~CFindBar() override;

    // Edit > Find Setting..., Ctrl+F.
    QAction* FindAction() const { return find_; }
    QLineEdit* Field() const { return field_; }
    QTreeView* List() const { return list_; }

    // Shows the bar with the focus in its field, the index made afresh from the form.
    void Open();
    // Hides the bar; with restoreFocus the focus goes back where it was before Open.
    void Close(bool restoreFocus);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<SearchPage> Pages() const;
    // Every field's value and what decides the keys: the same snapshot means the same keys.
    std::vector<FieldValue> KeySnapshot() const;
    void Refilter(bool keepChoice);
    void PlaceList();
    void Move(int rows);
    void ActivateRow(int row);
    // Why the entry's setting cannot be opened now; empty when it can.
    QString WhyNot(std::size_t entry) const;
    QString TabWhy(const SettingEntry& entry) const;
    // The keys a little at a time; with all set, every key before returning.
    void FindKeys(bool all);
    void Announce();

    FindTarget& target_;
    QWidget& window_;  // the target's window
    QAction* find_;
    QLabel* caption_;
    QLineEdit* field_;
    QLabel* count_;
    QToolButton* close_;
    QTreeView* list_;
    FindResults* results_;
    QTimer* keys_;
    QPointer<QWidget> before_;  // had the focus before Open
    SettingIndex index_;
    std::vector<FieldValue> keyedForm_;  // the form index_'s keys were found for
    std::size_t nextKey_ = 0;
    bool conditionsPass_ = false;  // the keys without conditions are all known
    // Why a setting could not be opened when it was tried, for this opening of the bar.
    std::map<std::size_t, QString> refused_;
    bool userMoved_ = false;  // the selection is the user's choice, not the best match
};
