/*
 * Cuts a firmware line at fixed places into address and data digits, and gives nothing when the
 * pieces do not fit.
 */
#include "link/firmware_file.h"

#include "link/hex.h"

namespace photometer::link {

std::optional<FirmwareRecord> parseFirmwareLine(std::string_view line) {
    constexpr std::size_t kDataStart = 9;  // after ":LLAAAATT"
    constexpr std::size_t kLongestLine = 78;
    if (line.size() < kDataStart || line.size() > kLongestLine || !isHex(line.substr(1, 6)))
        return std::nullopt;

    // A count of 10 hex is 16 bytes, so 32 digits; substr stops at the line's end, and a shorter
    // piece shows a cut line.
    const std::size_t digits = 2 * hexValue(line.substr(1, 2));
    const std::string_view data = line.substr(kDataStart, digits);
    if (data.size() < digits || !isHex(data)) return std::nullopt;
    return FirmwareRecord{std::string(line.substr(3, 4)), std::string(data)};
}

}  // namespace photometer::link
