#pragma once

#include "kit/widgets.h"

namespace photometer::camera {

void CCDFullMenu();

// The image window's callback while that dialog is open: reads out the place and the value under the
// pointer, until it leaves the window.
int ScanImage(kit::Window* window);

}  // namespace photometer::camera
