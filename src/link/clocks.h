#pragma once

#include "link/status.h"

// Setting the computer's clock by hand, and the box's clock from it.
namespace photometer::link {

// The clock dialog.
void AdgestClock();

// After every start of the box's program.
void ClockWriteAtStart();

// Changes `synch` and the main screen's icon together.
void setSynchronisation(Synchronisation state);

// True, after a box that says so, when a run is active.
bool refusedDuringRun();

}  // namespace photometer::link
