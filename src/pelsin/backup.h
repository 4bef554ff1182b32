#pragma once

#include "link/status.h"
#include "pelsin/series.h"

// Reading "a.bak", the data file of the run before this start of the program, which a crash may have cut.
namespace photometer::pelsin {

// Puts its groups, read by the channels of `setup`, in place of the stored series, and marks in `filters`
// those that it has counts of. Returns nothing then, and otherwise a text for the toast.
const char* loadBackup(const SeriesSetup& setup, link::PerFilter<bool>& filters);

}  // namespace photometer::pelsin
