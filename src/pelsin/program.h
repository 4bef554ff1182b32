#pragma once

#include <span>

namespace photometer::pelsin {

// A menu item has stopped the run; the main loop is to show the wait plate once the menu has closed.
extern bool break_down;

// The whole program, on the machine that the host layer was given. Returns its exit status.
int run(std::span<const char* const> arguments);

}  // namespace photometer::pelsin
