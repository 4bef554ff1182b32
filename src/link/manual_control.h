#pragma once

#include "link/commands.h"

// The dialog that moves wheels and prism by hand, and keeps their positions.
namespace photometer::link {

void ManualControl();

// Takes over the positions of a status that was asked for, if it came.
void HowDeviceIs(bool fresh);
// Shows a position in the main screen's prism field, and makes it the dialog's.
void DispleyPrizmPosition(int position);
// Notes a commanded position in the status, in the program that keeps it there.
void trackPrism(int position);

// Moves that tell the user when they fail.
CommandAnswer moveAperture(int motor, int position, int timeOut);
CommandAnswer movePrism(int position, const char* unanswered, int timeOut = 120);

// The box that tells how to link; `title` is its first line.
void showNoLink(const char* title);

}  // namespace photometer::link
