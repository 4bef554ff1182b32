#pragma once

#include <array>
#include <string>

#include "host/text_files.h"
#include "link/data_group.h"

// When a series is complete.
namespace photometer::tarvik {

// The relative accuracy asked of each filter in the main series, and last that of all in the automatic one.
// They count from the next Apply or fresh GO.
inline constexpr int kAutomaticTarget = link::kWheelPositions;
extern std::array<double, kAutomaticTarget + 1> Acc;

// Limits of the main series' total integration time, in seconds. They count at once.
extern double MinTime;
extern double MaxTime;

// Holds the total integration time against the limits, and notes the time left below the table.
struct LimitsPassed {
    bool min;
    bool max;
};
LimitsPassed Timeout(double min, double max);

void Accuracy();

// Their block of the preference file.
void LoadACC(host::TextReader& file);
void SaveACC(std::string& file);

}  // namespace photometer::tarvik
