#pragma once

namespace photometer::link {

// The window that shows the receiver's fix and sets both clocks by it. A run goes on being recorded while
// it is open.
//
// The box restarts its clock at a pulse of the receiver, on a whole second. Which second that was is worked
// out at the tenth second after, from its sentence's time less the whole seconds on the box's clock.
void GpsMonitor();

}  // namespace photometer::link
