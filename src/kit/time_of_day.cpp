/*
 * Turns times of day into text, and six digits back into a time, which SetComputerTime hands to
 * the computer's clock.
 */
#include "kit/time_of_day.h"

#include <cmath>

#include "host/text.h"

namespace photometer::kit {

std::string hourToStr(double milliseconds) {
    constexpr double kAlmostSixty = 59.9999;
    double hours = 0;
    double minutes = 0;
    double seconds = std::modf(std::modf(std::ceil(milliseconds) / 3600000, &hours) * 60, &minutes) * 60;
    // Rounding in the divisions can leave a full minute as just under 60 seconds. The carry makes
    // it the next minute with at most 0.0001 left, which prints as 0.00.
    if (seconds > kAlmostSixty) {
        seconds -= kAlmostSixty;
        minutes += 1;
    }
    if (minutes > kAlmostSixty) {
        minutes -= kAlmostSixty;
        hours += 1;
    }
    if (hours >= 24) hours -= 24;
    return host::format("%2d:%2d:%5.2f", host::saturate(hours), host::saturate(minutes),
                        static_cast<float>(seconds));
}

std::string clockText(host::DayTime time) {
    return host::format("%2d%3d%3d", time.hour, time.minute, time.second);
}

host::DayTime timeFromDigits(std::string_view digits) {
    const auto pair = [digits](std::size_t at) {
        // The low four bits of an ASCII digit are its value, so "47" gives 47; a pair missing from
        // a short text counts as 0.
        return at + 1 < digits.size() ? 10 * (digits[at] & 0x0F) + (digits[at + 1] & 0x0F) : 0;
    };
    return {pair(0), pair(2), pair(4)};
}

void SetComputerTime(std::string_view digits) {
    host::setComputerClock(timeFromDigits(digits));
}

}  // namespace photometer::kit
