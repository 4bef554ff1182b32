#pragma once

namespace photometer::pelsin {

// The "Lightcurves" dialog: the selected curve's look, and the plot's options.
void DispleySetting();

}  // namespace photometer::pelsin
