#pragma once

#include <functional>

#include "kit/drawing.h"
#include "link/data_group.h"

// The windows of the main screen that follow a run.
namespace photometer::common {

// Where such a window shows its contents.
struct Viewport {
    kit::Point corner;
    int width = 0;
    int height = 0;
};

// Of the window that lists exposures, and of the large one at the bottom.
Viewport SetDataWin(const kit::Window& window);
Viewport largeViewport(const kit::Window& window);

// Paints on a white bitmap and shows it in one piece. `failure` is the toast when there is no memory for it.
void redrawView(Viewport view, const char* failure, const std::function<void(BITMAP*)>& paint);

// For the list of exposures.
void PutTime(BITMAP* target, const link::DataGroup& group, kit::Point at);
constexpr int valueColumnOf(link::DataWord word) {
    return 112 + 90 * link::channelOf(word);
}

}  // namespace photometer::common
