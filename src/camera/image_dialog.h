#pragma once

namespace photometer::camera {

// The histogram, brightness and contrast, the crosshair's rotation, and raw image files.
void Imageprocesing();

}  // namespace photometer::camera
