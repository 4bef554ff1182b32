#pragma once

#include "kit/widgets.h"
#include "link/data_group.h"

// A run has up to two series: an automatic one, after which the repetitions are shared out anew, and the
// main one, which ends on its accuracy or its time limit. `common::working` and `common::have_data` change
// only here: at GO, as records come, at the save question and at what else ends a run.
namespace photometer::tarvik {

// Cleared when the main series has ended by its stop rule, until the save question has had an answer.
extern bool continue_acc;

// GO: starts a fresh run, continues a paused one, or asks the box to finish the one that is active.
int StartAccum(kit::Button* button);
// After an interruption at the box.
void ReStartAccum();

// The main loop's step: takes in a record, redraws, and applies the stop rules.
void accumulate();
void storeGroup(const link::DataGroup& group);

// The save question. True when it is to be asked again.
bool Writing();
// Asks it if there are unsaved data. False, with nothing changed, when they are still unsaved afterwards.
bool settleUnsavedData();
// Each of these ends the run, and so the next GO starts a fresh one.
void newRunChosen();    // File/New
void setupApplied();    // the Preferences dialog's Apply
void resultsSavedAs();  // as a data set, with the notes

}  // namespace photometer::tarvik
