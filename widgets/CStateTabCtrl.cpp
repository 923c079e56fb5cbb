#include "widgets/CStateTabCtrl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QPointingDevice>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "widgets/AccessibleControls.h"

namespace {

// The control whose tabs bar is, or nullptr.
CStateTabCtrl* OwnerOf(QObject* bar) {
    auto* tabs = qobject_cast<CStateTabCtrl*>(bar ? bar->parent() : nullptr);
    return tabs && tabs->TabBar() == bar ? tabs : nullptr;
}

class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    bool isValid() const override { return bar_ && OwnerOf(bar_) && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state = parent()->state();
        const bool current = index_ == bar_->currentIndex();
        state.selectable = true;
        state.selected = current;
        state.focused = current;
        state.disabled = !OwnerOf(bar_)->IsTabEnabled(index_) || !bar_->isEnabled();
        state.invisible = !bar_->isVisible() || !bar_->tabRect(index_).isValid();
        return state;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
            case QAccessible::Name:
                return SpokenCaption(bar_->tabText(index_));
            case QAccessible::Description:
                // Why the tab is greyed, when it is.
                return bar_->tabToolTip(index_);
            case QAccessible::Accelerator:
                return QKeySequence::mnemonic(bar_->tabText(index_))
                    .toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QStringList actionNames() const override {
        if (!isValid() || !OwnerOf(bar_)->IsTabEnabled(index_)) return {};
        return {pressAction()};
    }
    void doAction(const QString& action) override {
        if (isValid() && action == pressAction()) OwnerOf(bar_)->SelectTab(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTabBar> bar_;
    int index_;
};

// The tab list: its tabs, then the buttons that scroll it.
class TabBarAccessible : public QAccessibleWidget {
  public:
    explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarAccessible() override {
        for (const QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Bar()->count() + static_cast<int>(Buttons().size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index < Bar()->count()) {
            if (const QAccessible::Id id = tabs_.value(index))
                return QAccessible::accessibleInterface(id);
            auto* tab = new TabAccessible(Bar(), index);
            tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
            return tab;
        }
        const QList<QToolButton*> buttons = Buttons();
        const qsizetype button = index - Bar()->count();
        return button < buttons.size() ? QAccessible::queryAccessibleInterface(buttons[button])
                                       : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->role() == QAccessible::PageTab && child->parent() == this) {
            for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
                if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
            return -1;
        }
        const qsizetype button = Buttons().indexOf(qobject_cast<QToolButton*>(child->object()));
        return button < 0 ? -1 : Bar()->count() + static_cast<int>(button);
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        // The list is named after the tab that is shown, as a tab bar's is.
        if (t == QAccessible::Name && Bar()->currentIndex() >= 0)
            return SpokenCaption(Bar()->tabText(Bar()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

  private:
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
    QList<QToolButton*> Buttons() const {
        return Bar()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    }

    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* MakeTabsAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QTabBar") || !OwnerOf(object)) return nullptr;
    return new TabBarAccessible(static_cast<QTabBar*>(object));
}

// What assistive tools (screen readers) are told of the tabs: the tab bar's own interface
// announces every tab as available, whatever the control's flag; this one announces a greyed
// tab as unavailable, with the reason it is greyed as its description, and its Press action asks
// the control, which refuses a greyed tab as it refuses a click. Installed before the first tab
// bar is asked for.
void InstallTabsAccessible() {
    static const bool installed = (QAccessible::installFactory(MakeTabsAccessible), true);
    (void)installed;
}

// Tells assistive tools that the tab's enabled flag or its description changed.
void NoteTabStateChanged(CStateTabCtrl* tabs, int index) {
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent state(tabs->TabBar(), changed);
    state.setChild(index);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent description(tabs->TabBar(), QAccessible::DescriptionChanged);
    description.setChild(index);
    QAccessible::updateAccessibility(&description);
}

}  // namespace

CStateTabCtrl::CStateTabCtrl(QWidget* parent)
    : QWidget(parent), bar_((InstallTabsAccessible(), new QTabBar(this))) {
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

int CStateTabCtrl::IndexOf(const QWidget* page) const {
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void CStateTabCtrl::SetPageEnabled(const QWidget* page, int enabled, const QString& why) {
    if (const int index = IndexOf(page); index >= 0) SetTabEnabled(index, enabled, why);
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
