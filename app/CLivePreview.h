#pragma once

#include <QTimer>
#include <QWidget>
#include <string>

class CConfigToolDlg;
class CPage;
class QAction;
class QPlainTextEdit;
struct TextSide;

// The pane below the tabs that shows what a save would append now: the label text and the taskbar
// text as the Show/Save boxes choose. It follows every change of a control shortly after it (one
// build for a burst of changes), reads the controls as Show Settings does and changes no field and
// no remembered snapshot. The line the focused control writes is highlighted.
//
// It also gives the pages' controls their hints: a tooltip naming the key a control writes, its
// default and whether it is written now; and a marked box with a one-sentence tooltip where a
// typed value will not do what the user means (nothing typed is ever changed).
class CLivePreview : public QWidget {
    Q_OBJECT
  public:
    explicit CLivePreview(CConfigToolDlg& window);
    ~CLivePreview() override;

    // "Live Preview" in the View menu: shows or hides the pane; remembered between runs.
    QAction* ToggleAction() const { return toggle_; }
    // Build the preview now instead of after the short wait.
    void UpdateNow();
    // Whether the pane shows the controls as they are (no change waits for the timer).
    bool UpToDate() const { return !stale_; }
    // Work time of the last build, in microseconds.
    qint64 LastUpdateMicroseconds() const { return lastMicroseconds_; }
    // The hint a control of a page shows as its tooltip; empty when it has none.
    QString HintFor(QWidget* control);

    // The file that keeps the pane's shown state.
    static QString SettingsFile();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Watch(CPage* page);
    void Schedule();
    void ReadAll();
    void HighlightFocusLine();
    void MarkValue(CPage* page, int id);
    void SetShown(bool shown);
    TextSide SideOf(CPage* page);

    CConfigToolDlg& window_;
    QPlainTextEdit* edit_;
    QAction* toggle_;
    QTimer timer_;
    std::string text_;
    qint64 lastMicroseconds_ = 0;
    bool stale_ = true;
    bool fixedFont_ = false;  // the box has its fixed-width font (it gets it with its first text)
};
