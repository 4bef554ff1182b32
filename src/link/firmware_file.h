#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace photometer::link {

// One line of an Intel HEX file, in the characters that go to the box. Without data it ends the file.
struct FirmwareRecord {
    std::string address;
    std::string data;  // two digits a byte
};

// Nothing for a line that is cut, over-long or not hexadecimal. Its type and its checksum are not read.
std::optional<FirmwareRecord> parseFirmwareLine(std::string_view line);

}  // namespace photometer::link
