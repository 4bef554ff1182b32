#pragma once

#include <chrono>

namespace photometer::host {

// A length of time, or a moment counted from the start of the program.
using Duration = std::chrono::microseconds;

}  // namespace photometer::host
