#pragma once

#include <span>

namespace photometer::pelsin {

// The whole program, on the machine that the host layer was given. Returns its exit status.
int run(std::span<const char* const> arguments);

}  // namespace photometer::pelsin
