#pragma once

class CStateTabCtrl;

// What assistive tools (screen readers) are told of some controls, where Qt's own interfaces
// would tell them wrong or act other than the user's click.
//
// The tabs of a CStateTabCtrl. The tab bar's own
// interface announces every tab as available, whatever the control's flag; this one announces a
// greyed tab as unavailable, with the reason it is greyed as its description, and its Press
// action asks the control, which refuses a greyed tab as it refuses a click.
//
// Check boxes and radio buttons: their Toggle action clicks them, as the user's mouse or Space
// does, so that whatever a click does follows (the pages act on clicks only, not on a change a
// program makes).
//
// Installed once, before the first such control is asked for (the tab control, each page and the
// application install it; a second call does nothing).
void InstallAccessibleControls();

// Tells assistive tools that the tab's enabled flag or its description changed.
void NoteTabStateChanged(CStateTabCtrl* tabs, int index);
