#pragma once

#include "kit/widgets.h"

// The two live views of the series.
namespace photometer::pelsin {

// The light curves, the marker and the running deviation.
void DrawGraph();
// The newest exposure in figures, and those at the marker.
void DrawData();

// The graph window's callback: puts the marker under the pointer.
int MarkerPosition(kit::Window* window);

}  // namespace photometer::pelsin
