#pragma once

// Asking the box for its status and its time. Counter records that are met on the way are stored.
namespace photometer::link {

// Only asks; false when the port is closed.
bool GetInterfaceTime();
// Waits for the time that was asked for.
bool awaitInterfaceTime(int timeOut);

// Ask and wait. False, after a toast, when no fresh record came.
bool UpdateStatus();
bool UpdateTime();

// A cycle may start in the last half second before a whole multiple of its period.
enum StartMoment { kTimeUnknown = -1, kNotYet = 0, kNow = 1 };
StartMoment IsItStartMoment();

}  // namespace photometer::link
