#pragma once

#include <array>

#include "kit/drawing.h"

// Small drawings that serve single features.
namespace photometer::kit {

// A point of a light curve: size 0 is nothing, 1 a pixel, 2 a square of four, and larger ones are discs.
void plotPoint(BITMAP* target, Point at, int colour, int size);
// The same, as a sample in the middle of a field.
void DrawPoint(const Window* window, int colour, int size);

// The four arms of a crosshair, relative to its centre.
struct Segment {
    Point from;
    Point to;
};
using Crosshair = std::array<Segment, 4>;

// Drawing the same crosshair again removes it.
void Grid(const Crosshair& arms, Point centre, int radius);
Crosshair RotateGrid(const Crosshair& arms, double radians);

// The icon of how the interface clock was set: 0 not at all, 1 by the computer, 2 by GPS.
constexpr const char* kClockPictures[] = {"clock0.bmp", "clock1.bmp", "clock2.bmp"};
void DisplayClock(int state, Point at);

}  // namespace photometer::kit
