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
    const Bitmap canvas = blankBitmap(view.width, view.height, kWhite);
    if (!canvas) return Message(failure);
    paint(canvas.get());
    const HiddenPointer hidden;
    drawBitmap(screen, canvas.get(), view.corner);
}

void PutTime(BITMAP* target, const link::DataGroup& group, Point at) {
    drawText(target, hourToStr(link::timeOf(group[0])), at, kBlack);
}

}  // namespace photometer::common
