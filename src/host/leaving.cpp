/*
 * Keeps requests to end the program in atomics, which other threads may set, until
 * takeCloseRequest() or leaveIfAsked() picks them up.
 */
#include "host/leaving.h"

#include <atomic>

#include "host/machine.h"

namespace photometer::host {
namespace {

constexpr int kKilledBySignal = 128;  // plus the signal's number, as shells report it

std::atomic<bool> closeRequested = false;
std::atomic<int> leavingSignal = 0;
bool leaving = false;
void (*rescueCounts)() = nullptr;

}  // namespace

void askToClose() {
    closeRequested = true;
}

bool takeCloseRequest() {
    return closeRequested.exchange(false);
}

void askToLeave(int signal) {
    leavingSignal = signal;
}

void beforeLeaving(void (*rescue)()) {
    rescueCounts = rescue;
}

void leaveIfAsked() {
    if (leavingSignal == 0 || leaving) return;
    // Set before the rescue runs, so that a pause inside it does not begin all this anew.
    leaving = true;
    if (rescueCounts != nullptr) rescueCounts();
    // Signal 15, for example, ends the program with status 143.
    machine().quit(kKilledBySignal + leavingSignal);
}

bool isLeaving() {
    return leaving;
}

}  // namespace photometer::host
