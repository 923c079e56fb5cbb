#include "pages/EditRules.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

#include "document/LineBreaks.h"
#include "document/SettingCharacters.h"

namespace {

qsizetype FirstLineBreak(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (IsLineBreak(text[i].unicode())) return i;
    return -1;
}

// Half a surrogate pair is no character: a box's length limit leaves one where it cuts a pair.
bool IsLoneSurrogate(const QString& text, qsizetype i) {
    if (text[i].isHighSurrogate()) return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    if (text[i].isLowSurrogate()) return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

// Removes the characters no setting value may hold; pos moves with the character it stood before.
QString Kept(const QString& text, int* pos = nullptr) {
    QString kept;
    kept.reserve(text.size());
    int removedBefore = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsSettingCharacter(text[i].unicode()) && !IsLoneSurrogate(text, i))
            kept += text[i];
        else if (pos && i < *pos)
            ++removedBefore;
    }
    if (pos) *pos -= removedBefore;
    return kept;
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
    input = Kept(input, &pos);
    if (upper_) input = input.toUpper();
    return Acceptable;
}

QString OneLineText(const QString& text, bool upper) {
    const qsizetype cut = FirstLineBreak(text);
    QString line = Kept(cut >= 0 ? text.left(cut) : text);
    return upper ? line.toUpper() : line;
}

QString WithinLength(QString text, int maxLength) {
    if (maxLength <= 0 || text.size() <= maxLength) return text;
    qsizetype end = maxLength;
    if (text[end - 1].isHighSurrogate() && text[end].isLowSurrogate()) --end;
    text.truncate(end);
    return text;
}

QString SettingCharactersOnly(const QString& text) {
    return Kept(text);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    QMimeData kept;
    kept.setText(Kept(source->text()));
    QPlainTextEdit::insertFromMimeData(&kept);
}

void MultiLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const QString kept = Kept(commit);
    if (kept == commit) return QPlainTextEdit::inputMethodEvent(event);
    QInputMethodEvent cleaned(event->preeditString(), event->attributes());
    cleaned.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cleaned);
    event->setAccepted(cleaned.isAccepted());
}

bool DigitsOnlyFilter::eventFilter(QObject* watched, QEvent* event) {
    // Typed characters come as key presses or, through an input method, as committed text.
    QString typed;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+A, Ctrl+V and the like are commands; Ctrl with Alt is AltGr typing a character.
        const auto mods = key->modifiers();
        const bool command =
            (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
        typed = command ? QString() : key->text();
        if (!typed.isEmpty() && !typed[0].isPrint()) typed.clear();
    } else if (event->type() == QEvent::InputMethod) {
        typed = static_cast<QInputMethodEvent*>(event)->commitString();
    }
    for (QChar c : typed)
        if (c < u'0' || c > u'9') return true;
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
