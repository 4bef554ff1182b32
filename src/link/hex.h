#pragma once

#include <cstdint>
#include <string_view>

// Numbers as the interface box and the firmware file write them.
namespace photometer::link {

constexpr bool isHex(std::string_view digits) {
    return digits.find_first_not_of("0123456789ABCDEFabcdef") == digits.npos;
}

// For at most eight digits that isHex() has passed.
constexpr std::uint32_t hexValue(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char digit : digits) value = value << 4 | ((digit & 0x0F) + (digit & 0x40 ? 9 : 0));
    return value;
}

}  // namespace photometer::link
