#pragma once

#include <QPoint>
#include <QWidget>
#include <vector>

class QShortcut;
class QTabBar;
class QWheelEvent;

// Tab control whose tabs can be switched off: a disabled tab is drawn grey and can be selected
// neither by the user (mouse or keyboard) nor by the program. Each tab shows one page, a child
// widget placed inside the control below the tabs; the control does not own the pages' lifetime
// beyond Qt's parent-child rule.
class CStateTabCtrl : public QWidget {
    Q_OBJECT
  public:
    explicit CStateTabCtrl(QWidget* parent = nullptr);

    // Appends a tab for the page and returns its index. The first page is shown, later ones hidden.
    int InsertPage(QWidget* page, const QString& caption, int image = 0);
    // why: what switched the tab off, in a few words ("needs Show Icon"); kept while it is off,
    // and shown as the tab's tooltip.
    void SetTabEnabled(int index, int enabled, const QString& why = {});
    // The same for the tab that holds page; nothing for a page the control does not hold. A page
    // that switches another's tab names the page, so the tabs may come in any order.
    void SetPageEnabled(const QWidget* page, int enabled, const QString& why = {});
    Q_INVOKABLE int IsTabEnabled(int index) const;
    // Why a disabled tab is off, as whoever switched it off said; empty when nobody did.
    QString WhyDisabled(int index) const;
    // Selects the tab and shows its page; false (and nothing changes) when the tab is disabled.
    Q_INVOKABLE bool SelectTab(int index);

    int CurrentTab() const;
    int Count() const;
    QWidget* Page(int index) const;
    // The tab of page; -1 when the control does not hold it.
    int IndexOf(const QWidget* page) const;
    QTabBar* TabBar() const { return bar_; }
    // Where pages sit inside the control: 4 pixels in, just below the tabs.
    QPoint PageOrigin() const;
    // Puts the page's focusable controls right after the tabs in the tab order. A page that makes
    // its controls late has whoever knows it call this again once they exist.
    void ChainAfterTabs(QWidget* page);
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp work from anywhere in the window, not
    // only inside the control, while the control is shown (a hidden one takes no keys).
    void TakeTabKeysInWholeWindow();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnCurrentChanged(int index);
    void ShowOnly(int index);
    void PlacePage(QWidget* page) const;
    void StepSelection(int direction, bool wrap);
    int NextEnabled(int from, int direction, bool wrap) const;
    // The mouse wheel over the tabs: true when it was taken to move the selection.
    bool WheelTurned(const QWheelEvent& wheel);

    QTabBar* bar_;
    std::vector<QShortcut*> keys_;  // the tab keys
    std::vector<QWidget*> pages_;
    std::vector<int> enabled_;
    std::vector<QString> whyDisabled_;
    QPoint wheelTurn_;        // parts of a wheel notch not yet turned into a step
    int previous_ = 0;        // the tab that was selected before the user's change
    bool selecting_ = false;  // the program is changing the selection
};
