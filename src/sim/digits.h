#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace photometer::sim {

// The value of a text of hexadecimal digits, and of nothing else.
inline std::optional<std::uint64_t> fromHex(std::string_view digits) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

// The lowest `digits` hexadecimal digits of a value, in upper case.
inline std::string toHex(std::uint64_t value, std::size_t digits) {
    std::string text(digits, '0');
    for (; digits > 0; value >>= 4) text[--digits] = "0123456789ABCDEF"[value & 15];
    return text;
}

}  // namespace photometer::sim
