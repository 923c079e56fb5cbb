/*
 * Draws a thin bar in the highlight colour beside a control and mirrors that mark in the control's
 * accessible description. SetOn updates the description and the placement. Event filters on the
 * control, the anchor and their holders up to the layer call Follow again whenever one of them
 * moves, resizes, shows or hides, so the bar tracks the layout.
 */
#include "widgets/CChangeMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int kWidth = 3;  // device-independent pixels, as everything at 200 % is twice as wide
constexpr int kGap = 1;    // between the bar and the anchor
constexpr int kInset = 2;  // above and below, inside the control's height
const QString kJoin = QStringLiteral("; ");

// The widgets whose moves and resizes move the widget inside layer: itself and its holders.
void WatchUpTo(QWidget* widget, QWidget* layer, QObject* watcher) {
    for (QWidget* w = widget; w && w != layer; w = w->parentWidget())
        w->installEventFilter(watcher);
}
}  // namespace

CChangeMark::CChangeMark(QWidget* control, QWidget* anchor, QWidget* layer)
    : QWidget(layer), control_(control), anchor_(anchor ? anchor : control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
    WatchUpTo(control_, layer, this);
    if (anchor_ != control_) WatchUpTo(anchor_, layer, this);
}

CChangeMark::~CChangeMark() {
    // The QPointer is null once the control is gone; otherwise the note is taken back out of its
    // description.
    if (control_) Describe(false);
}

QString CChangeMark::Description() {
    return QCoreApplication::translate("CChangeMark", "changed from the default");
}

void CChangeMark::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    Describe(on);
    Follow();
}

void CChangeMark::Describe(bool marked) {
    // described_ keeps the note from being added twice, or removed when it was never added.
    if (marked == described_ || !control_) return;
    described_ = marked;
    QString text = control_->accessibleDescription();
    const QString note = Description();
    if (marked) {
        text = text.isEmpty() ? note : text + kJoin + note;
    } else if (text == note) {
        text.clear();
    } else if (text.endsWith(kJoin + note)) {
        text.chop(kJoin.size() + note.size());
    }
    control_->setAccessibleDescription(text);
}

void CChangeMark::Follow() {
    QWidget* layer = parentWidget();
    const bool shown = on_ && control_ && anchor_ && control_->isVisibleTo(layer);
    if (shown) {
        // An anchor at x 40 in the layer puts the bar at 36; the result is clamped to 0 at the
        // layer's left edge.
        const int x = anchor_->mapTo(layer, QPoint()).x() - kGap - kWidth;
        const int top = control_->mapTo(layer, QPoint()).y();
        // A 24-pixel control gives a 20-pixel bar starting 2 pixels below its top; a very short
        // control still gets 6 pixels.
        const int height = std::max(control_->height() - 2 * kInset, 6);
        setGeometry(std::max(x, 0), top + (control_->height() - height) / 2, kWidth, height);
        raise();
    }
    setVisible(shown);
}

bool CChangeMark::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (on_) Follow();
            break;
        default:
            break;
    }
    // Events are only observed, never consumed.
    return QWidget::eventFilter(watched, event);
}

void CChangeMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
}
