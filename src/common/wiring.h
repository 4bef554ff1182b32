#pragma once

namespace photometer::common {

// Plugs into the host's ports what the PHOTOMETER_ variables name. True when any of it is simulated.
bool wireInstruments();

}  // namespace photometer::common
