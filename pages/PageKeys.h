#pragma once

#include <QString>
#include <functional>

class QGridLayout;
class QWidget;

// Keyboard use of a built page: mnemonics on its captions and a Tab order that follows its
// columns. Works on the widgets alone, so that captions in any language get their letters.

// The letters (upper case) that the mnemonics of root's buttons, captions and menu bar take.
QString UsedMnemonics(const QWidget* root);

// text with a mnemonic: an "&" before the first letter or digit that used does not hold, the first
// letters of words first; that letter is added to used. Any "&" of the text itself is doubled so
// that it shows as typed. Without a free letter the text gets no mnemonic.
QString WithMnemonic(const QString& text, QString& used);

// A caption's text as shown: without its mnemonic marker ("&&" shows as "&").
QString ShownText(const QString& caption);

// Orders Tab within grid by its columns as they are read. Rows are read left to right, except
// where a column of check boxes (or radios) stands beside other controls for two or more rows in
// a row: those rows are read column by column, top to bottom in each: first what stands left of
// the check boxes, then the check boxes, then what stands right of them. setOf names the set of
// controls that share cells a widget belongs to (empty for none): sets are read each on its own.
void OrderTabsByColumns(QGridLayout* grid, const std::function<QString(QWidget*)>& setOf);
