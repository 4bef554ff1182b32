#pragma once

// Tarvik's save question: when it is due, and what each answer does to the run and to its counts. It alone
// changes whether the counts are unsaved (`common::have_data`) and whether GO continues the run
// (`common::working`). The rest of the program tells it what happened, and asks it what holds.
namespace photometer::tarvik {

// What happened to the run.
void runStarted();    // GO has begun or continued it at the box
void countsStored();  // a record's counts are in the store, and unsaved
// On each pass of the main series while its stop rule lets it go on ...
void mainSeriesGoesOn();
// ... and once the rule has ended it, and so the run: the question is due.
void runEndedByRule();
// Each of these ends the run, and so the next GO begins afresh, and first asks about unsaved counts.
void newRunChosen();    // File/New
void setupApplied();    // the Preferences dialog's Apply
void resultsSavedAs();  // as a data set, with the notes

// File/Save data: the question is due as soon as no run is active.
void saveRequested();
// Whether it is due now, after File/Save data or a run that its stop rule ended, and the program goes on.
bool saveQuestionIsDue();
// Asks it, and asks again after an answer that leaves it open: No but not sure, or Cancel.
void askDueSaveQuestion();

// Before a fresh GO and Apply, which go ahead only if this is true: asks the question if there are unsaved
// counts. Whatever the answer, a run whose counts are still unsaved is left as it was.
bool settleUnsavedData();

// File/Exit and the close button: asks the question if there are unsaved counts, and is true when Exit may go
// on to ask whether the user is sure. Once it has asked, that takes a second Exit, but for the close button
// during a run whose counts are now settled.
bool mayExit();
// Once no menu is open, the records that come may raise the question again at Exit.
void noMenuIsOpen();

}  // namespace photometer::tarvik
