#pragma once

namespace photometer::pelsin {

// The "Lightcurves" dialog: the selected curve's look, and the plot's options.
void DispleySetting();
// Fills its fields anew, with the options that are in force.
void SetDispleyOptions();

}  // namespace photometer::pelsin
