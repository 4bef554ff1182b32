#pragma once

#include <string>
#include <string_view>

#include "host/clock.h"

namespace photometer::kit {

// Milliseconds of the day as " 1: 2: 3.50".
std::string hourToStr(double milliseconds);

// As the clock fields show it: " 9  5  7".
std::string clockText(host::DayTime time);

// The time in a text that begins with the six digits hhmmss.
host::DayTime timeFromDigits(std::string_view digits);
void SetComputerTime(std::string_view digits);

}  // namespace photometer::kit
