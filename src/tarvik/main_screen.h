#pragma once

#include <array>

#include "kit/widgets.h"

namespace photometer::tarvik {

extern kit::Window output_2;   // the newest exposures
extern kit::Window output_44;  // the computer's clock
extern kit::Window output_3;   // the prism's position
extern kit::Window output_7;   // the results table
extern kit::Window output_8;   // the camera's picture

// What answers to keys and clicks while no menu is open.
extern const std::array<kit::Button*, 2> ptr_to_button;
extern const std::array<kit::Window*, 2> ptr_to_window;

void PlScreen();

}  // namespace photometer::tarvik
