#pragma once

namespace photometer::tarvik {

// Lists the newest exposures, the last one at the bottom.
void DrawData();

}  // namespace photometer::tarvik
