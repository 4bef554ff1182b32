#pragma once

#include "host/clock.h"

// Two countdowns in whole seconds: X bounds the waits for the interface box and the toast, Y closes message
// boxes. They tick on their own beat, so a count of n runs out between n - 1 and n seconds after it is set.
namespace photometer::kit {

inline constexpr int kNeverExpires = -1;

void InstallXtimer();

void SetXtimer(int seconds);
void SetYtimer(int seconds);
// The seconds left; 0 when the count has run out.
int WaitXtimer();
int WaitYtimer();

// Polls until the condition holds, and returns false when the X countdown runs out first.
template <typename Condition>
bool waitOnXtimer(int seconds, Condition holds) {
    SetXtimer(seconds);
    while (!holds()) {
        if (WaitXtimer() == 0) return false;
        host::idle();
    }
    return true;
}

void waitSeconds(int seconds);

}  // namespace photometer::kit
