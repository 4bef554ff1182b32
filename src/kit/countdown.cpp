/*
 * Keeps two atomic counters that handlers lower once a second while the program sets and polls
 * them. The counts stand still until InstallXtimer() has registered the handlers.
 */
#include "kit/countdown.h"

#include <atomic>

#include "host/leaving.h"
#include "host/memory.h"

namespace photometer::kit {
namespace {

std::atomic<int> time_X = 0;
std::atomic<int> time_Y = 0;

// A count that is set at this very moment keeps its new value.
void tick(std::atomic<int>& counter) {
    int left = counter;
    // Zero and kNeverExpires stay as they are. If 5 was read and 30 is set meanwhile, the exchange
    // fails and 30 stands.
    if (left > 0) counter.compare_exchange_strong(left, left - 1);
}

void my_timer_handler() {
    tick(time_X);
}

void my_Ytimer_handler() {
    tick(time_Y);
}

}  // namespace

void InstallXtimer() {
    for (const auto handler : {my_timer_handler, my_Ytimer_handler}) {
        host::everySecond(handler);
        host::lockCode(handler);
    }
    host::lockInMemory(time_X);
    host::lockInMemory(time_Y);
}

void SetXtimer(int seconds) {
    time_X = seconds;
}

void SetYtimer(int seconds) {
    time_Y = seconds;
}

int WaitXtimer() {
    return time_X;
}

int WaitYtimer() {
    return time_Y;
}

void waitSeconds(int seconds) {
    // Returns early once host::isLeaving() holds.
    waitOnXtimer(seconds, host::isLeaving);
}

}  // namespace photometer::kit
