#pragma once

namespace photometer::kit {

// Fills the palette above the standard colours with grey ramps.
void SetPalette();

// Night vision on or off: the four colours of the look turn red.
void RedEye();

}  // namespace photometer::kit
