#pragma once

#include <QLocale>

// Shows the tool in the language of locale: installs the tool's own translation and Qt's (its
// standard buttons and dialogs) for the first of the locale's languages that has one, in place of
// those installed before. A language without a translation (English, the C locale) leaves every
// text as written in the code. Setting keys, the values written and the file format never change
// with the language. Returns whether the tool's own texts are translated.
bool UseLanguage(const QLocale& locale);

// The languages the user asked for: the system's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QLocale UserLocale();
