#pragma once

#include "kit/widgets.h"

namespace photometer::camera {

// What the camera needs to know of the program it serves.
struct Variant {
    kit::Window* imageWindow;
    kit::Point pictureCorner;
    kit::Point crosshairCentre;

    const char* antibloomingLabel;
    const char* initialPortDigit;

    // The keys that edit a value and step it; 0 leaves that to the mouse.
    struct Keys {
        kit::KeyCode edit = 0;
        kit::KeyCode up = 0;
        kit::KeyCode down = 0;
    };
    Keys exposureKeys{};
    Keys apertureKeys{};
    Keys brightnessKeys{};
    Keys contrastKeys{};
    Keys angleKeys{};
    kit::KeyCode fileKey = 0;
};

extern const Variant variant;

}  // namespace photometer::camera
