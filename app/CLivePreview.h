#pragma once

#include <QTimer>
#include <QWidget>
#include <string>

class CPage;
class HintSource;
class QAction;
class QPlainTextEdit;

// The pane below the tabs that shows what a save would append now: the label text and the taskbar
// text as the Show/Save boxes choose. It follows every change of a page control shortly after it
// (one build for a burst of changes; the window schedules it for its own controls), reads the
// controls as Show Settings does and changes no field and no remembered snapshot. The line the
// focused control writes is highlighted.
class CLivePreview : public QWidget {
    Q_OBJECT
  public:
    CLivePreview(QWidget* parent, HintSource& source);
    ~CLivePreview() override;

    // "Live Preview" in the View menu: shows or hides the pane; remembered between runs.
    QAction* ToggleAction() const { return toggle_; }
    // Build the preview now instead of after the short wait.
    void UpdateNow();
    // A change is waiting: build the preview after the short wait.
    void Schedule();
    // Whether the pane shows the controls as they are (no change waits for the timer).
    bool UpToDate() const { return !stale_; }
    // Work time of the last build, in microseconds.
    qint64 LastUpdateMicroseconds() const { return lastMicroseconds_; }

    // The file that keeps the pane's shown state.
    static QString SettingsFile();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Watch(CPage* page);
    void HighlightFocusLine();
    void SetShown(bool shown);

    HintSource& source_;
    QPlainTextEdit* edit_;
    QAction* toggle_;
    QTimer timer_;
    std::string text_;
    qint64 lastMicroseconds_ = 0;
    bool stale_ = true;
    bool fixedFont_ = false;  // the box has its fixed-width font (it gets it with its first text)
};
