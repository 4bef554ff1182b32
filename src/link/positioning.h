#pragma once

#include "kit/widgets.h"

// Moving wheels and prism for an observation. Each failure has been shown to the user on return.
namespace photometer::link {

// False when the box did not answer. After a refusal the old position stays.
bool ChangePrizmforobservation(int position);

// Filters, apertures and prism, before a run. Only silence stops a start: a refused move does not.
bool positionOptics();

// The P button of the main screen.
int ChangePrizmMain(kit::Button* button);

}  // namespace photometer::link
