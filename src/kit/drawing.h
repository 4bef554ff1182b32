#pragma once

#include <string>

#include "host/graphics.h"
#include "host/input.h"
#include "kit/widgets.h"

// The graphics library's calls in the kit's terms. The caller hides the pointer.
namespace photometer::kit {

using host::Bitmap;
using host::HiddenPointer;
using host::ShownPointer;

void fill(BITMAP* target, Rect area, int colour);
void outline(BITMAP* target, Rect area, int colour);
void drawText(BITMAP* target, const std::string& text, Point at, int colour, int background = kTransparent);
// `top` is the middle of the text's upper edge.
void drawCentredText(BITMAP* target, const std::string& text, Point top, int colour);
void drawBitmap(BITMAP* target, BITMAP* picture, Point at);

// None when there is no memory for it.
Bitmap blankBitmap(int width, int height, int colour);
// None when the BMP file cannot be read, or its header does not describe a picture that fits the screen.
// Its palette is not applied.
Bitmap loadPicture(const char* name);

// What lay on the screen before something was drawn over it. This hides the pointer itself.
class SavedArea {
public:
    SavedArea() = default;
    explicit SavedArea(Rect area);

    void restore();

private:
    Point corner_;
    Bitmap pixels_;
};

}  // namespace photometer::kit
