#include "pages/EditRules.h"

#include <QKeyEvent>
#include <QWidget>

namespace {
qsizetype FirstLineBreak(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' || text[i] == u'\r') return i;
    return -1;
}
}  // namespace

QValidator::State OneLineValidator::validate(QString& input, int& pos) const {
    // The text before the change held no line break, so a break belongs to the inserted part, which
    // ends at the cursor: drop everything from the break up to the cursor.
    const qsizetype cut = FirstLineBreak(input);
    if (cut >= 0) {
        const qsizetype end = qMax<qsizetype>(pos, cut);
        QString kept = input.mid(end);
        const qsizetype stray = FirstLineBreak(kept);
        if (stray >= 0) kept.truncate(stray);
        input = input.left(cut) + kept;
        pos = static_cast<int>(cut);
    }
    if (upper_) input = input.toUpper();
    return Acceptable;
}

QString OneLineText(const QString& text, bool upper) {
    const qsizetype cut = FirstLineBreak(text);
    QString line = cut >= 0 ? text.left(cut) : text;
    return upper ? line.toUpper() : line;
}

bool DigitsOnlyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool command =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && !text.isEmpty() && text[0].isPrint()) {
            for (QChar c : text)
                if (c < u'0' || c > u'9') return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->hasFocus()) {
            event->ignore();  // passes on to the scroll area around the page
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
