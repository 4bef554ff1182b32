#pragma once

#include <array>
#include <string>

#include "link/data_group.h"

// The names of the positions of wheels and prism. A position outside its list is "?".
namespace photometer::link {

inline constexpr std::array filterList{"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
inline constexpr std::array chnList{"CH1", "CH2", "CH3"};

enum Wheel { kWheelA, kWheelB };

inline constexpr std::size_t kLongestApertureName = 7;
// Those of wheel A, then those of wheel B.
extern std::array<std::string, 2 * kWheelPositions> apertureList;

const char* filterName(int position);
const char* prismName(int position);
const char* apertureName(Wheel wheel, int position);

// Ch3 looks through the aperture below that of Ch1.
constexpr int apertureOfCh3(int position) {
    return position < kWheelPositions ? filter_mask[kCh3][position] : position;
}

}  // namespace photometer::link
