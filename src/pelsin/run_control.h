#pragma once

#include "kit/widgets.h"

namespace photometer::pelsin {

// GO: starts a fresh series, continues a stopped one, or offers to stop the run that is active.
int StartAccum(kit::Button* button);
// After an interruption at the box. False when the run could not be resumed.
bool ReStartAccum();

// The main loop's step: takes in a record and redraws.
void accumulate();

// Asks the save question if there are unsaved data. False when they are still unsaved afterwards.
bool settleUnsavedData();

}  // namespace photometer::pelsin
