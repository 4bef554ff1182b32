#pragma once

#include <span>

namespace photometer::tarvik {

// The whole program, on the machine that the host layer was given. Returns its exit status.
int run(std::span<const char* const> arguments);

}  // namespace photometer::tarvik
