#include "kit/drawing.h"

namespace photometer::kit {

void fill(BITMAP* target, Rect area, int colour) {
    rectfill(target, area.x1, area.y1, area.x2, area.y2, colour);
}

void outline(BITMAP* target, Rect area, int colour) {
    rect(target, area.x1, area.y1, area.x2, area.y2, colour);
}

void drawText(BITMAP* target, const std::string& text, Point at, int colour, int background) {
    textout_ex(target, font, text.c_str(), at.x, at.y, colour, background);
}

void drawCentredText(BITMAP* target, const std::string& text, Point top, int colour) {
    textout_centre_ex(target, font, text.c_str(), top.x, top.y, colour, kTransparent);
}

void drawBitmap(BITMAP* target, BITMAP* picture, Point at) {
    if (picture != nullptr) blit(picture, target, 0, 0, at.x, at.y, picture->w, picture->h);
}

Bitmap blankBitmap(int width, int height, int colour) {
    Bitmap bitmap(create_bitmap(width, height));
    if (bitmap) clear_to_color(bitmap.get(), colour);
    return bitmap;
}

Bitmap loadPicture(const char* name) {
    PALETTE the_pallete;
    return Bitmap(load_bitmap(name, the_pallete));
}

SavedArea::SavedArea(Rect area)
    : corner_{area.x1, area.y1}, pixels_(create_bitmap(area.x2 - area.x1 + 1, area.y2 - area.y1 + 1)) {
    const HiddenPointer hidden;
    if (pixels_) blit(screen, pixels_.get(), area.x1, area.y1, 0, 0, pixels_->w, pixels_->h);
}

void SavedArea::restore() {
    const HiddenPointer hidden;
    drawBitmap(screen, pixels_.get(), corner_);
    pixels_.reset();
}

}  // namespace photometer::kit
