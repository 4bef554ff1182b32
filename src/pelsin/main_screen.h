#pragma once

#include <array>

#include "kit/widgets.h"

namespace photometer::pelsin {

extern kit::Window output_2;   // the exposures in figures
extern kit::Window output_44;  // the computer's clock
extern kit::Window output_3;   // the prism's position
extern kit::Window output_5;   // the selected curve's channel
extern kit::Window output_6;   // and its filter
extern kit::Window output_7;   // the light curves
extern kit::Window output_8;   // the camera's picture

extern kit::Button key_2;  // the next channel
extern kit::Button key_3;  // the next filter
extern kit::Button key_6;  // zoom in
extern kit::Button key_7;  // and out

// What answers to keys and clicks while no menu is open.
extern const std::array<kit::Button*, 21> ptr_to_button;
extern const std::array<kit::Window*, 2> ptr_to_window;

void PlScreen();
// For the fields that a menu may have covered while an item changed them.
void repaintAfterMenu();

}  // namespace photometer::pelsin
