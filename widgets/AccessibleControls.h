#pragma once

#include <QString>

// What assistive tools (screen readers) are told of check boxes and radio buttons: their Toggle
// action clicks them, as the user's mouse or Space does, so that whatever a click does follows
// (the pages act on clicks only, not on a change a program makes). Qt's own interface toggles the
// box without a click.
//
// Installed once, before the first such control is asked for (each page and the application
// install it; a second call does nothing).
void InstallAccessibleControls();

// A caption as a screen reader says it: the mnemonic's "&" taken out, "&&" read as "&".
QString SpokenCaption(const QString& caption);
