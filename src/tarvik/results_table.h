#pragma once

#include "kit/widgets.h"

// The table of the statistics. It is drawn in a bitmap wider than its window, and dragged with the mouse.
namespace photometer::tarvik {

void SetTableScreen(const kit::Window* window);
// Shows the table empty; a cell fills again with its next exposure.
void ReSetTableScreen();
// Brings the cells up to date and shows them.
void TableAndData();

// These two reach the screen with the next redraw.
void DispleyActivFilter();
void noteTimeLeft(double seconds);

// The window's callback.
int MarkerPosition(kit::Window* window);

}  // namespace photometer::tarvik
