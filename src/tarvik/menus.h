#pragma once

#include <array>

#include "kit/menu.h"

namespace photometer::tarvik {

extern const std::array<kit::Menu*, 4> ptr_to_menu;

// The save question is to be asked as soon as no run is active.
extern bool done;
// Once no menu is open, the records that come may raise it again at Exit.
void noMenuIsOpen();

// File/Exit.
void exitProgram();

}  // namespace photometer::tarvik
