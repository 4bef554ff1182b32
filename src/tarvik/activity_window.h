#pragma once

namespace photometer::tarvik {

// The Debug window: the tables of the set-up as they stand.
void ShowActivity();

}  // namespace photometer::tarvik
