#pragma once

#include <array>

#include "kit/menu.h"

namespace photometer::tarvik {

extern const std::array<kit::Menu*, 4> ptr_to_menu;

// File/Exit, and the window's close button. With unsaved counts it first asks the save question.
void exitProgram();

}  // namespace photometer::tarvik
