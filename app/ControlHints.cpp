/*
 * Adds tooltips and value warnings to the controls of the label and taskbar pages. Each page's
 * controls are watched once they exist. The object filters events on every bound control. For edit
 * boxes whose values are checked, it connects textChanged to MarkValue, which tints the box and
 * keeps the reason in its "valueHint" property. On each tooltip event, HintFor joins that stored
 * reason with the key hint and sets the result as the tooltip just before Qt shows it.
 */
#include "app/ControlHints.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QVariant>

#include "app/KeyHints.h"
#include "pages/CPage.h"

// Walks up to the first widget, itself included, whose object name parses as an integer, then
// looks further up for the CPage holding it. Only that first numeric name counts: with no page
// above it the result is {nullptr, 0}. For example, the line edit inside a combo named "1042"
// gives {page, 1042}.
std::pair<CPage*, int> PageControl(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        bool numeric = false;
        const int id = w->objectName().toInt(&numeric);
        if (!numeric) continue;
        for (QWidget* up = w->parentWidget(); up; up = up->parentWidget())
            if (auto* page = qobject_cast<CPage*>(up)) return {page, id};
        return {nullptr, 0};
    }
    return {nullptr, 0};
}

// Pages whose controls already exist are watched now. ControlsBuilt calls Watch again each time a
// page builds its controls later.
ControlHints::ControlHints(QObject* parent, HintSource& source) : QObject(parent), source_(source) {
    for (TextSide side : {TextSide::Label, TextSide::Taskbar})
        for (CPage* page : source_.SidePages(side)) {
            if (page->HasControls()) Watch(page);
            connect(page, &CPage::ControlsBuilt, this, [this, page] { Watch(page); });
        }
}

void ControlHints::Watch(CPage* page) {
    for (const ControlBinder::BoundField& bound : page->BoundFields()) {
        QWidget* control = page->Control(bound.id);
        if (!control) continue;
        control->installEventFilter(this);
        // bound.edit is what the static_cast below relies on to treat the control as a QLineEdit.
        // Only such edits with one of these styles, or name boxes, get value checks. The MarkValue
        // call after connecting sets the box's state for its current text.
        const bool valued =
            bound.edit && ((bound.style.upper && bound.style.maxLength == 6) ||
                           bound.style.maxValue > 0 || IsNameBox(source_.Form(), bound));
        if (!valued) continue;
        const int id = bound.id;
        connect(static_cast<QLineEdit*>(control), &QLineEdit::textChanged, this,
                [this, page, id] { MarkValue(page, id); });
        MarkValue(page, id);
    }
}

void ControlHints::MarkValue(CPage* page, int id) {
    auto* edit = qobject_cast<QLineEdit*>(page->Control(id));
    if (!edit) return;
    for (const ControlBinder::BoundField& bound : page->BoundFields()) {
        if (bound.id != id) continue;
        const QString why = ValueHint(bound, edit->text(), IsNameBox(source_.Form(), bound));
        // An unchanged reason returns early, so typing does not reset the palette on every key.
        if (why == edit->property("valueHint").toString()) return;
        edit->setProperty("valueHint", why);
        if (why.isEmpty()) {
            // No reason restores the default palette. A reason borrows the application's tooltip
            // colours, which stand out in light and dark themes alike.
            edit->setPalette(QPalette());
        } else {
            QPalette marked = edit->palette();
            marked.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
            marked.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
            edit->setPalette(marked);
        }
        return;
    }
}

QString ControlHints::HintFor(QWidget* control) {
    const auto [page, id] = PageControl(control);
    if (!page) return {};
    // Only its effect is wanted; the returned text is not used.
    source_.TextToAppend();  // the form as the controls are now
    QStringList parts;
    if (QWidget* box = page->Control(id)) {
        const QString why = box->property("valueHint").toString();
        if (!why.isEmpty()) parts << why;
    }
    const QString key = KeyHintText(FindKeyHint(source_, page, id, true));
    if (!key.isEmpty()) parts << key;
    return parts.join(QLatin1Char('\n'));
}

bool ControlHints::eventFilter(QObject* watched, QEvent* event) {
    // The tooltip is set just before Qt shows it. Passing the event on lets Qt's own handling show
    // it; an empty hint shows none.
    if (event->type() == QEvent::ToolTip)
        if (auto* control = qobject_cast<QWidget*>(watched)) control->setToolTip(HintFor(control));
    return QObject::eventFilter(watched, event);
}
