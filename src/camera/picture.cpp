#include "camera/picture.h"

#include "camera/sensor.h"
#include "camera/variant.h"
#include "kit/symbols.h"

namespace photometer::camera {
namespace {

using namespace kit;

constexpr Crosshair grid{
    {{{-80, 0}, {-20, 0}}, {{0, -80}, {0, -20}}, {{80, 0}, {20, 0}}, {{0, 80}, {0, 20}}}};
constexpr int kRadius = 20;

bool GridOn = false;
int rotation = 0;

// Draws the crosshair, or removes the one that is there.
void flipCrosshair() {
    Grid(RotateGrid(grid, angleInRadians()), variant.crosshairCentre, kRadius);
}

}  // namespace

void DispPicture() {
    // A white column and a white row lie beside and below the picture.
    static const Bitmap canvas = blankBitmap(kColumns + 1, kRows + 1, kWhite);
    if (!canvas) return;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            canvas->line[row][column] = kFirstGrey + image_buffer[row * kColumns + column] / 4;
        }
    }
    const HiddenPointer hidden;
    drawBitmap(screen, canvas.get(), variant.pictureCorner);
    if (GridOn) flipCrosshair();
}

void PutGrid() {
    flipCrosshair();
    GridOn = !GridOn;
}

int angle() {
    return rotation;
}

double angleInRadians() {
    return rotation * 0.017453292;
}

void setAngle(int degrees) {
    if (GridOn) flipCrosshair();
    rotation = degrees;
    if (GridOn) flipCrosshair();
}

}  // namespace photometer::camera
