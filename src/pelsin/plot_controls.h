#pragma once

#include "kit/widgets.h"

// The main screen's row of plot keys. Each button's value is its step.
namespace photometer::pelsin {

// These are in the plot dialog too, and do the same there to the values that it is editing.
int SelectChannelEdit(kit::Button* button);
int SelectFilterEdit(kit::Button* button);
int ChangeMagnification(kit::Button* button);
int ChangeRoll(kit::Button* button);
int ChangeScale(kit::Button* button);

// For all curves at once.
int ChangeMagnificationWhole(kit::Button* button);
int ChangeRollWhole(kit::Button* button);

// Pushing the picture to the right brings older exposures into sight.
int PushRight(kit::Button* button);
int PushLeft(kit::Button* button);
int PushRightHalf(kit::Button* button);
int PushLeftHalf(kit::Button* button);
int PushRightEnd(kit::Button* button);
int PushLeftEnd(kit::Button* button);

int Freez(kit::Button* button);

}  // namespace photometer::pelsin
