#include "kit/drawing.h"

#include <cstdint>
#include <fstream>
#include <set>

#include "host/console.h"

namespace photometer::kit {
namespace {

// Whether the file's header describes an uncompressed picture no larger than the screen. The graphics
// library trusts the sizes it finds there, and a damaged icon could make it write far beyond what it took.
bool fitsTheScreen(std::ifstream& file) {
    enum : std::size_t { kFileHeader = 14, kLongForm = 40, kShortForm = 12 };
    unsigned char header[kFileHeader + kLongForm] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    const auto number = [&header, got = static_cast<std::size_t>(file.gcount())](std::size_t at, int size) {
        if (at + size > got) return std::int64_t{-1};
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | header[at + i];
        return size == 4 ? std::int64_t{static_cast<std::int32_t>(value)} : std::int64_t{value};
    };
    if (header[0] != 'B' || header[1] != 'M') return false;
    std::int64_t width = 0, height = 0, depth = 0, packing = 0;
    switch (number(kFileHeader, 4)) {
        case kLongForm:
            width = number(18, 4), height = number(22, 4), depth = number(28, 2), packing = number(30, 4);
            break;
        case kShortForm: width = number(18, 2), height = number(20, 2), depth = number(24, 2); break;
        default: return false;
    }
    constexpr std::int64_t kUncompressed = 0, kMasked = 3;
    const bool knownDepth =
        depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    return 0 < width && width <= host::kScreenWidth && 0 < height && height <= host::kScreenHeight &&
           knownDepth && (packing == kUncompressed || (packing == kMasked && (depth == 16 || depth == 32)));
}

}  // namespace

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
    // Named on the terminal once, until the picture is sound again.
    static std::set<std::string> damaged;
    std::ifstream file(name, std::ios::binary);
    if (!file) return {};
    // With no palette to fill, the library draws a picture of more colours in the nearest of the screen's. It
    // refuses some that fit, such as those whose colours are laid out in bits of its own choosing.
    Bitmap picture(fitsTheScreen(file) ? load_bitmap(name, nullptr) : nullptr);
    if (!picture) {
        if (damaged.insert(name).second) {
            host::report(std::string(name) + " is not a BMP picture that fits the screen, and is left out");
        }
        return {};
    }
    damaged.erase(name);
    return picture;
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
