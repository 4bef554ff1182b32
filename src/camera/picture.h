#pragma once

// The main screen's image window: the picture and the crosshair over it.
namespace photometer::camera {

// Draws the last picture, with the crosshair if that is on.
void DispPicture();

// Shows or hides the crosshair.
void PutGrid();

// The rotation of the crosshair and of the read-out's axes, from 0 to 360 degrees.
int angle();
double angleInRadians();
void setAngle(int degrees);

}  // namespace photometer::camera
