#pragma once

#include <span>

namespace photometer::pelsin {

// A menu item has stopped the run: the wait plate shows once the menu has closed.
void noteRunStoppedFromMenu();

// The whole program, on the machine that the host layer was given. Returns its exit status.
int run(std::span<const char* const> arguments);

}  // namespace photometer::pelsin
