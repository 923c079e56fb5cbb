#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QValidator>

// Rules of edit boxes that Qt's edits do not have by themselves.
//
// A one-line edit never holds a line break: text that arrives with one (paste, drop, insert) is cut
// at its first line break of any kind (LF, CR, VT, FF, NEL, U+2028, U+2029), as a one-line edit
// control does; otherwise a pasted value would split a setting line in the user's file. Other
// control characters but the tab are dropped (IsSettingCharacter), and so is half a surrogate pair
// that a length limit leaves. Upper-case edits turn every letter into a capital.
class OneLineValidator : public QValidator {
  public:
    OneLineValidator(bool upper, QObject* parent) : QValidator(parent), upper_(upper) {}
    State validate(QString& input, int& pos) const override;

  private:
    bool upper_;
};

// Text put into a one-line edit by the program, by the same rules: cut at the first line break,
// control characters but the tab dropped, capitals if asked.
QString OneLineText(const QString& text, bool upper);

// The text cut to a box's length limit (0: none) in UTF-16 units, as QLineEdit counts, without
// splitting a character: a surrogate pair the limit would cut is left out whole.
QString WithinLength(QString text, int maxLength);

// The text without the characters no setting value may hold (line breaks and tabs stay) and
// without half surrogate pairs.
QString SettingCharactersOnly(const QString& text);

// Multi-line edits keep out the same control characters: pasted, dropped and composed text loses
// them. A key that types one inserts nothing (Qt's own rule, the tab aside), and reading the box
// drops any that got in another way.
class MultiLineEdit : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

// Digits-only edits refuse every other character typed on the keyboard; text set by the program
// (or pasted) is taken as it is.
class DigitsOnlyFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Keeps the mouse wheel from changing a combo box that has no focus while the user scrolls the
// page.
class WheelGuard : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
