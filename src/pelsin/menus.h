/*
 * Declares the table of four menu pointers and the exit action.
 */
#pragma once

#include <array>

#include "kit/menu.h"

namespace photometer::pelsin {

extern const std::array<kit::Menu*, 4> ptr_to_menu;

// File/Exit.
void exitProgram();

}  // namespace photometer::pelsin
