/*
 * Draws the points of a light curve, the crosshair and the clock icon. All but plotPoint, which is
 * given its target, draw on the screen and hold a HiddenPointer until they return. RotateGrid only
 * computes, so its result has to go to Grid to be seen.
 */
#include "kit/symbols.h"

#include <cmath>

namespace photometer::kit {

void plotPoint(BITMAP* target, Point at, int colour, int size) {
    if (size == 1) putpixel(target, at.x, at.y, colour);
    if (size == 2) fill(target, {at.x, at.y, at.x + 1, at.y + 1}, colour);
    if (size > 2) circlefill(target, at.x, at.y, size - 1, colour);
}

void DrawPoint(const Window* window, int colour, int size) {
    const HiddenPointer hidden;
    // Clears the old sample first, so that size 0 leaves an empty field.
    fill(screen, window->area.inset(window->bevel + 2), window->colour);
    plotPoint(screen, window->area.centre(), colour, size);
}

void Grid(const Crosshair& arms, Point centre, int radius) {
    const HiddenPointer hidden;
    xor_mode(TRUE);
    circle(screen, centre.x, centre.y, radius, kWhite);
    for (const auto& [from, to] : arms) {
        line(screen, centre.x + from.x, centre.y + from.y, centre.x + to.x, centre.y + to.y, kWhite);
    }
    xor_mode(FALSE);
}

Crosshair RotateGrid(const Crosshair& arms, double radians) {
    const auto turned = [cosine = std::cos(radians), sine = std::sin(radians)](Point p) {
        // The cast cuts towards zero, so errors add up when a turned crosshair is turned again:
        // (10, 0) turned twice by 45 degrees becomes (7, 7) and then (0, 9).
        return Point{static_cast<int>(p.x * cosine - p.y * sine),
                     static_cast<int>(p.y * cosine + p.x * sine)};
    };
    Crosshair result = arms;
    for (Segment& arm : result) arm = {turned(arm.from), turned(arm.to)};
    return result;
}

void DisplayClock(int state, Point at) {
    const HiddenPointer hidden;
    drawBitmap(screen, loadPicture(kClockPictures[state]).get(), at);
}

}  // namespace photometer::kit
