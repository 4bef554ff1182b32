#pragma once

#include <string>

// Bringing the box's measuring program to life.
namespace photometer::link {

inline constexpr std::size_t kLongestFirmwareName = 127;
extern std::string firmwF;

// The interface port's link callback: resets the box, uploads and verifies the firmware, starts it and sets
// its clock. Returns 0, after a toast, when the program is not running.
int CallLoadFlash();

// Resets the box and starts the program that it still holds, giving it `seconds` to come up.
bool Life(int seconds);

}  // namespace photometer::link
