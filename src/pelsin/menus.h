#pragma once

#include <array>

#include "kit/menu.h"

namespace photometer::pelsin {

extern const std::array<kit::Menu*, 4> ptr_to_menu;

// A menu item has stopped the run; the main loop is to show the wait plate once the menu has closed.
extern bool break_down;

// File/Exit.
void exitProgram();

}  // namespace photometer::pelsin
