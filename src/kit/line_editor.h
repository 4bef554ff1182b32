#pragma once

#include <string>

#include "kit/widgets.h"

namespace photometer::kit {

// The callback of an edit field. Nothing else runs until Enter or Esc.
int GetText(Window* window);
// The callback of a field that holds one character.
int GetChar(Window* window);

// A real number as the fields show it, in at most `digits` significant digits: 2, 1.25, .5, .0
std::string numberText(double value, int digits);

}  // namespace photometer::kit
