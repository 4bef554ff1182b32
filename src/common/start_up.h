#pragma once

#include <span>

namespace photometer::common {

// From the banner on the console to the main screen, with the data ring and a fresh data file. False, after
// the user was told why, when the program cannot run.
bool startUp(std::span<const char* const> arguments);

// Closes the ports and the window.
void shutDown();

}  // namespace photometer::common
