/*
 * Finds text on the 8-bit screen by drawing it into a pattern bitmap and looking for a place where
 * the pixels fall alike, and hands out raw pixels for comparison. While `screen` is null,
 * findText() and pixelsOf() come back empty and saveScreen() writes no file, but pixelAt() needs
 * an open screen.
 */
#include "support/screen_reader.h"

#include <cstring>

#include "kit/drawing.h"

namespace photometer::test {
namespace {

using kit::Point;
using kit::Rect;

// Whether the pattern's strokes, and nothing between them, have the colour `ink` at this place.
bool matches(const BITMAP* pattern, Point at, int ink) {
    for (int y = 0; y < pattern->h; ++y) {
        for (int x = 0; x < pattern->w; ++x) {
            if ((screen->line[at.y + y][at.x + x] == ink) != (pattern->line[y][x] != 0)) return false;
        }
    }
    return true;
}

// The last pixel of the first stroke: the one to the right of it has another colour.
Point strokeEnd(const BITMAP* pattern) {
    for (int y = 0; y < pattern->h; ++y) {
        for (int x = 0; x + 1 < pattern->w; ++x) {
            if (pattern->line[y][x] != 0 && pattern->line[y][x + 1] == 0) return {x, y};
        }
    }
    // Without strokes the probe is {0, 0}. matches() then fails at that very pixel, which has the
    // ink's colour where the pattern is blank.
    return {};
}

}  // namespace

std::optional<Point> findText(const std::string& text, Rect within) {
    if (screen == nullptr) return std::nullopt;
    const kit::Bitmap pattern = kit::blankBitmap(kit::wdth * static_cast<int>(text.size()), kit::hght, 0);
    kit::drawText(pattern.get(), text, {0, 0}, 1);
    const Point probe = strokeEnd(pattern.get());
    for (int y = within.y1; y + pattern->h - 1 <= within.y2; ++y) {
        const unsigned char* row = screen->line[y + probe.y] + probe.x;
        for (int x = within.x1, last = within.x2 - pattern->w + 1; x <= last; ++x) {
            // Whatever colour lies at the probe is taken as the ink. Comparing it with its right
            // neighbour first spares the full match on plain background.
            if (row[x] != row[x + 1] && matches(pattern.get(), {x, y}, row[x])) return Point{x, y};
        }
    }
    return std::nullopt;
}

std::vector<unsigned char> pixelsOf(Rect area) {
    if (screen == nullptr) return {};
    // Both edges belong to the Rect: the whole screen is 639 - 0 + 1 = 640 wide.
    const std::size_t width = area.x2 - area.x1 + 1;
    std::vector<unsigned char> pixels(width * (area.y2 - area.y1 + 1));
    for (int y = area.y1; y <= area.y2; ++y) {
        std::memcpy(&pixels[(y - area.y1) * width], screen->line[y] + area.x1, width);
    }
    return pixels;
}

int pixelAt(Point at) {
    return getpixel(screen, at.x, at.y);
}

void saveScreen(const std::string& path) {
    if (screen != nullptr) save_bmp(path.c_str(), screen, nullptr);
}

}  // namespace photometer::test
