#pragma once

#include "kit/widgets.h"

// "tarvik.opt", the list of named settings: a name, an exposure and ten repetition counts to a line.
namespace photometer::tarvik {

// The two buttons of the Preferences dialog that append its values to the list, and pick a line from it.
int AddButton(kit::Button* button);
int ReadButton(kit::Button* button);

}  // namespace photometer::tarvik
