/*
 * Gives check boxes and radio buttons an accessible interface whose Toggle and Press actions call
 * click(), and reads their captions without mnemonic ampersands. InstallAccessibleControls
 * registers MakeAccessible with Qt once. Qt then asks it for each widget's interface, and the
 * class it returns takes its text, state and actions from the wrapped button.
 */
#include "widgets/AccessibleControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>

namespace {

// A check box or radio button whose Toggle (or Press) action is a click.
class ClickedButtonAccessible : public QAccessibleWidget {
  public:
    ClickedButtonAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                const QString name = widget()->accessibleName();
                // An explicit accessible name wins; otherwise the caption is read without its
                // mnemonic, so "&Open" is said as "Open".
                return name.isEmpty() ? SpokenCaption(Button()->text()) : name;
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
        // Only a tri-state check box can be partly checked, so a radio button never sets the mixed
        // flag.
        if (const auto* box = qobject_cast<const QCheckBox*>(Button());
            box && box->checkState() == Qt::PartiallyChecked)
            state.checkStateMixed = true;
        if (Button()->isDown()) state.pressed = true;
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        // A disabled button offers no toggle action, and doAction ignores it as well.
        if (widget()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!widget()->isEnabled()) return;
        // click() emits clicked as a real press would, so the pages' click handlers run.
        if (action == toggleAction() || action == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QCheckBox"))
        return new ClickedButtonAccessible(static_cast<QAbstractButton*>(object),
                                           QAccessible::CheckBox);
    if (className == QLatin1String("QRadioButton"))
        return new ClickedButtonAccessible(static_cast<QAbstractButton*>(object),
                                           QAccessible::RadioButton);
    // Any other class gets no interface from here, which leaves it to Qt's own.
    return nullptr;
}

}  // namespace

QString SpokenCaption(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" with a following character is skipped and that character kept: "Save &&Load"
        // becomes "Save &Load", while a trailing lone "&" stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

void InstallAccessibleControls() {
    // A function-local static is initialised only once, so later calls register nothing.
    static const bool installed = (QAccessible::installFactory(MakeAccessible), true);
    (void)installed;
}
