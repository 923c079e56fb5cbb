#include "widgets/CStateTabCtrl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QWheelEvent>

#include "widgets/AccessibleControls.h"

CStateTabCtrl::CStateTabCtrl(QWidget* parent)
    : QWidget(parent), bar_((InstallAccessibleControls(), new QTabBar(this))) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::currentChanged, this, &CStateTabCtrl::OnCurrentChanged);

    // Keyboard: Ctrl+Tab and Ctrl+PgDown move to the next enabled tab from anywhere in the control.
    const auto bind = [this](const QKeySequence& keys, int direction) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        keys_.push_back(shortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, direction] { StepSelection(direction, true); });
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

int CStateTabCtrl::InsertPage(QWidget* page, const QString& caption, int /*image*/) {
    const int index = Count();
    page->setParent(this);
    pages_.push_back(page);
    enabled_.push_back(1);
    whyDisabled_.emplace_back();
    selecting_ = true;
    bar_->insertTab(index, caption);
    selecting_ = false;
    // A control not yet shown places its pages when it gets its size (resizeEvent); measuring the
    // tabs for every page added would cost more with each tab.
    if (isVisible()) PlacePage(page);
    page->setVisible(index == 0);
    return index;
}

void CStateTabCtrl::SetTabEnabled(int index, int enabled, const QString& why) {
    whyDisabled_.at(index) = enabled ? QString() : why;
    const bool told =
        bar_->tabToolTip(index) == whyDisabled_[index] && enabled_.at(index) == enabled;
    bar_->setTabToolTip(index, whyDisabled_[index]);
    if (enabled_[index] != enabled) {
        enabled_[index] = enabled;
        // A disabled caption is drawn in the grey of disabled text; an invalid colour means the
        // style's.
        bar_->setTabTextColor(
            index, enabled ? QColor() : palette().color(QPalette::Disabled, QPalette::WindowText));
        bar_->update(bar_->tabRect(index));
    }
    if (!told) NoteTabStateChanged(this, index);
}

int CStateTabCtrl::IsTabEnabled(int index) const {
    return enabled_.at(index);
}

QString CStateTabCtrl::WhyDisabled(int index) const {
    return whyDisabled_.at(index);
}

bool CStateTabCtrl::SelectTab(int index) {
    if (index == CurrentTab()) return true;
    if (!enabled_.at(index)) return false;
    selecting_ = true;
    bar_->setCurrentIndex(index);
    selecting_ = false;
    previous_ = index;
    ShowOnly(index);
    return true;
}

int CStateTabCtrl::CurrentTab() const {
    return bar_->currentIndex();
}
int CStateTabCtrl::Count() const {
    return static_cast<int>(pages_.size());
}
QWidget* CStateTabCtrl::Page(int index) const {
    return pages_.at(index);
}

QPoint CStateTabCtrl::PageOrigin() const {
    return {4, qMax(28, bar_->sizeHint().height() + 4)};
}

void CStateTabCtrl::OnCurrentChanged(int index) {
    if (selecting_ || index < 0) return;
    if (enabled_.at(index)) {
        previous_ = index;
        ShowOnly(index);
        return;
    }
    // The user landed on a disabled tab: put the previous one back, nothing else changes.
    selecting_ = true;
    bar_->setCurrentIndex(previous_);
    selecting_ = false;
}

void CStateTabCtrl::ShowOnly(int index) {
    for (int i = 0; i < Count(); ++i)
        if (i != index) pages_[i]->hide();
    pages_[index]->show();
}

void CStateTabCtrl::PlacePage(QWidget* page) const {
    const QPoint origin = PageOrigin();
    page->setGeometry(origin.x(), origin.y(), qMax(0, width() - 2 * origin.x()),
                      qMax(0, height() - origin.y() - origin.x()));
}

void CStateTabCtrl::ChainAfterTabs(QWidget* page) {
    std::vector<QWidget*> controls;
    QWidget* top = window();
    for (QWidget* w = top->nextInFocusChain(); w != top; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && page->isAncestorOf(w))
            controls.push_back(w);
    QWidget* previous = bar_;
    for (QWidget* control : controls) {
        setTabOrder(previous, control);
        previous = control;
    }
}

void CStateTabCtrl::TakeTabKeysInWholeWindow() {
    for (QShortcut* key : keys_) key->setContext(Qt::WindowShortcut);
}

int CStateTabCtrl::NextEnabled(int from, int direction, bool wrap) const {
    const int n = Count();
    for (int step = 1; step < n; ++step) {
        int i = from + direction * step;
        if (wrap) i = (i % n + n) % n;
        if (i < 0 || i >= n) return -1;
        if (enabled_[i]) return i;
    }
    return -1;
}

void CStateTabCtrl::StepSelection(int direction, bool wrap) {
    const int next = NextEnabled(CurrentTab(), direction, wrap);
    if (next >= 0) SelectTab(next);
}

bool CStateTabCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::Wheel &&
        WheelTurned(*static_cast<QWheelEvent*>(event)))
        return true;
    // Arrow keys on the tabs skip disabled tabs instead of stopping in front of them.
    if (watched == bar_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right ||
            key == Qt::Key_Down) {
            const int direction = (key == Qt::Key_Left || key == Qt::Key_Up) ? -1 : 1;
            StepSelection(layoutDirection() == Qt::RightToLeft ? -direction : direction, false);
            return true;
        }
        if (key == Qt::Key_Home || key == Qt::Key_End) {
            // Home and End go to the first and the last enabled tab.
            const bool home = key == Qt::Key_Home;
            for (int i = home ? 0 : Count() - 1; i >= 0 && i < Count(); i += home ? 1 : -1)
                if (enabled_[i]) return SelectTab(i), true;
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool CStateTabCtrl::WheelTurned(const QWheelEvent& wheel) {
    // A touchpad's pixel scrolling moves the tab row, not the selection: the tab bar does that.
    const QPointingDevice* device = wheel.pointingDevice();
    if ((device && device->capabilities().testFlag(QInputDevice::Capability::PixelScroll) &&
         !wheel.pixelDelta().isNull()) ||
        !bar_->style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, bar_))
        return false;
    // A wheel notch moves one enabled tab, as the arrow keys do; a fine-grained wheel sends parts
    // of a notch, which add up. Turning away from the user goes back.
    wheelTurn_ += wheel.angleDelta();
    const int across = wheelTurn_.x() / QWheelEvent::DefaultDeltasPerStep;  // whole notches
    const int along = wheelTurn_.y() / QWheelEvent::DefaultDeltasPerStep;
    int direction = 0;
    if (across > 0 || along > 0)
        direction = -1;
    else if (across < 0 || along < 0)
        direction = 1;
    if (direction != 0) {
        wheelTurn_ = QPoint();
        StepSelection(direction, false);
    }
    return true;
}

void CStateTabCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    for (QWidget* page : pages_) PlacePage(page);
}

void CStateTabCtrl::paintEvent(QPaintEvent*) {
    // The frame around the page area, as a tab widget draws it.
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, bar_->sizeHint().height() - 1, 0, 0);
    frame.tabBarSize = bar_->sizeHint();
    frame.shape = bar_->shape();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}
