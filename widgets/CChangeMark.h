#pragma once

#include <QPointer>
#include <QWidget>

// A small bar in the accent colour left of a control whose value differs from its default. It
// stands beside anchor (the control, or the caption in front of it) over the control's height,
// follows the two as the layout moves them, hides with the control and lets every mouse event
// through to what lies below. While shown it adds "changed from the default" to the control's
// accessible description, so that a screen reader says what the eye sees.
//
// The mark is a child of layer, an ancestor of both that has room left of every control (a page's
// scrolled content, a window), so that a group box's frame does not cut it off.
class CChangeMark : public QWidget {
    Q_OBJECT
  public:
    CChangeMark(QWidget* control, QWidget* anchor, QWidget* layer);
    ~CChangeMark() override;

    // Shown while on and the control is shown.
    void SetOn(bool on);
    bool IsOn() const { return on_; }
    QWidget* Control() const { return control_; }

    // What the mark adds to the control's accessible description.
    static QString Description();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Follow();
    void Describe(bool marked);

    QPointer<QWidget> control_;
    QPointer<QWidget> anchor_;
    bool on_ = false;
    bool described_ = false;
};
