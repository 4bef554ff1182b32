/*
 * Draws a view on a sheet in memory and then copies it to the screen in one go, so that the
 * cleared or half-painted state is not seen. The viewports leave out a window's bevel and a
 * margin, which keeps the copy off its frame.
 */
#include "common/live_view.h"

#include "kit/messages.h"
#include "kit/time_of_day.h"

namespace photometer::common {
namespace {

using namespace kit;

Viewport viewportOf(const Window& window, int margin) {
    const Rect inner = window.area.inset(window.bevel + margin);
    return {{inner.x1, inner.y1}, inner.x2 - inner.x1, inner.y2 - inner.y1};
}

}  // namespace

Viewport SetDataWin(const Window& window) {
    return viewportOf(window, 1);
}

Viewport largeViewport(const Window& window) {
    return viewportOf(window, 2);
}

void redrawView(Viewport view, const char* failure, const std::function<void(BITMAP*)>& paint) {
    // Kept to the end: a view is redrawn for every record, and fresh memory costs more than the drawing.
    static BITMAP* const sheet = create_bitmap(screen->w, screen->h);
    // A sub-bitmap shares the sheet's memory, so no pixels are allocated here. Without a sheet the
    // canvas is null as well, and one test covers both failures.
    const Bitmap canvas(sheet != nullptr ? create_sub_bitmap(sheet, 0, 0, view.width, view.height) : nullptr);
    if (!canvas) return Message(failure);
    clear_to_color(canvas.get(), kWhite);
    paint(canvas.get());
    // Hidden only now, so that the pointer is gone for the copy and not for the painting.
    const HiddenPointer hidden;
    drawBitmap(screen, canvas.get(), view.corner);
}

void PutTime(BITMAP* target, const link::DataGroup& group, Point at) {
    drawText(target, hourToStr(link::timeOf(group[0])), at, kBlack);
}

}  // namespace photometer::common
