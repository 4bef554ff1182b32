#pragma once

#include <string>

namespace photometer::fuzz {

// File/Load of a data set with this text.
void loadRun(const std::string& dataSet);
// Draws and saves the stored series. What was saved must load again, and give the same exposures.
void requireRoundTrip();

}  // namespace photometer::fuzz
