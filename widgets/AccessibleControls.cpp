#include "widgets/AccessibleControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QHash>
#include <QKeySequence>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

#include "widgets/CStateTabCtrl.h"

namespace {

// The control whose tabs bar is, or nullptr.
CStateTabCtrl* OwnerOf(QObject* bar) {
    auto* tabs = qobject_cast<CStateTabCtrl*>(bar ? bar->parent() : nullptr);
    return tabs && tabs->TabBar() == bar ? tabs : nullptr;
}

// A caption as it is said: the mnemonic's "&" taken out, "&&" read as "&".
QString Spoken(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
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
                return Spoken(bar_->tabText(index_));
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
            return Spoken(Bar()->tabText(Bar()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

  private:
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
    QList<QToolButton*> Buttons() const {
        return Bar()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    }

    mutable QHash<int, QAccessible::Id> tabs_;
};

// A check box or radio button whose Toggle (or Press) action is a click.
class ClickedButtonAccessible : public QAccessibleWidget {
  public:
    ClickedButtonAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                const QString name = widget()->accessibleName();
                return name.isEmpty() ? Spoken(Button()->text()) : name;
            }
            case QAccessible::Accelerator:
                return QKeySequence::mnemonic(Button()->text()).toString(QKeySequence::NativeText);
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        if (const auto* box = qobject_cast<const QCheckBox*>(Button());
            box && box->checkState() == Qt::PartiallyChecked)
            state.checkStateMixed = true;
        if (Button()->isDown()) state.pressed = true;
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!widget()->isEnabled()) return;
        if (action == toggleAction() || action == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QTabBar") && OwnerOf(object))
        return new TabBarAccessible(static_cast<QTabBar*>(object));
    if (className == QLatin1String("QCheckBox"))
        return new ClickedButtonAccessible(static_cast<QAbstractButton*>(object),
                                           QAccessible::CheckBox);
    if (className == QLatin1String("QRadioButton"))
        return new ClickedButtonAccessible(static_cast<QAbstractButton*>(object),
                                           QAccessible::RadioButton);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    static const bool installed = (QAccessible::installFactory(MakeAccessible), true);
    (void)installed;
}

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
