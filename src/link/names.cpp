/*
 * Looks up the names of positions, checking each against its list first, so that a position out of
 * range gives "?" instead of a read past the end.
 */
#include "link/names.h"

namespace photometer::link {
namespace {

constexpr std::array prizmList{"Ch1", "Ch3", "O"};
constexpr const char* kUnknown = "?";

bool isWithin(int position, std::size_t count) {
    return position >= 0 && position < static_cast<int>(count);
}

}  // namespace

// clang-format off
std::array<std::string, 2 * kWheelPositions> apertureList{
    " F", "0,50\"", "0,50\"", "1,00\"", "1,00\"", "2,00\"", "2,00\"", "3,00\"", "3,00\"", " S",
    " F", "0,50\"", "0,75\"", "1,00\"", "1,50\"", "2,00\"", "2,50\"", "3,00\"", "3,50\"", " S"};
// clang-format on

const char* filterName(int position) {
    return isWithin(position, filterList.size()) ? filterList[position] : kUnknown;
}

const char* prismName(int position) {
    return isWithin(position, prizmList.size()) ? prizmList[position] : kUnknown;
}

const char* apertureName(Wheel wheel, int position) {
    // Wheel B's position 2 is entry 1 * 10 + 2 = 12, 0,75". The pointer leads into the string
    // itself, so it must not be kept across a change of that name.
    return isWithin(position, kWheelPositions) ? apertureList[wheel * kWheelPositions + position].c_str()
                                               : kUnknown;
}

}  // namespace photometer::link
