#pragma once

#include <array>

#include "kit/menu.h"

namespace photometer::tarvik {

extern const std::array<kit::Menu*, 4> ptr_to_menu;

// The save question is to be asked as soon as no run is active.
extern bool done;
// Exit has asked it, and the menu is still open. The records that wait behind it do not raise it again.
extern bool askedAtExit;

// File/Exit.
void exitProgram();

}  // namespace photometer::tarvik
