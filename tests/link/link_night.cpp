/*
 * Tells the clock's state by comparing each of the three clock pictures with the main screen,
 * pixel by pixel; one differing pixel rules a picture out.
 */
#include "link_night.h"

#include "host/graphics.h"
#include "kit/drawing.h"

namespace photometer::test {

int LinkNight::clockIcon() {
    const Point at{inPelsin() ? 368 : 323, 11};
    for (const int state : {0, 1, 2}) {
        const kit::Bitmap icon = kit::loadPicture(("clock" + std::to_string(state) + ".bmp").c_str());
        bool same = true;
        for (int y = 0; y < icon->h; ++y) {
            for (int x = 0; x < icon->w; ++x)
                same &= getpixel(icon.get(), x, y) == pixelAt({at.x + x, at.y + y});
        }
        if (same) return state;
    }
    return -1;
}

}  // namespace photometer::test
