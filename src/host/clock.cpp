/*
 * Tells the time since the start and the time of day, and does the program's waiting. Waits go
 * through sleep(), which first deals with a request to leave.
 */
#include "host/clock.h"

#include <algorithm>
#include <utility>

#include "host/leaving.h"
#include "host/machine.h"

namespace photometer::host {
namespace {

using std::chrono::system_clock;

bool workWaiting = false;
system_clock::duration clockOffset{};

void sleep(Duration atMost) {
    leaveIfAsked();
    machine().sleep(atMost);
}

system_clock::time_point computerTime() {
    return machine().universalTime() + clockOffset;
}

}  // namespace

Duration now() {
    return machine().now();
}

void idle() {
    // The flag is cleared as it is read, so one stayAwake() shortens one idle() only.
    sleep(std::exchange(workWaiting, false) ? Duration::zero() : kPollingInterval);
}

void stayAwake() {
    workWaiting = true;
}

void pause(Duration length) {
    constexpr Duration kLongestSleep = 50ms;  // a request to leave is noticed between two sleeps
    if (length <= Duration::zero()) return;
    const Duration end = now() + length;
    // What is left is measured anew from the fixed end, so a sleep cut short by a wake does not
    // shorten the pause.
    for (Duration left = length; left > Duration::zero() && !isLeaving(); left = end - now()) {
        sleep(std::min(left, kLongestSleep));
    }
}

void everySecond(void (*handler)()) {
    machine().everySecond(handler);
}

long processClock() {
    constexpr long kUnitsPerSecond = 91;
    constexpr long kStep = 5;
    // Whole-number division rounds down to the step: after 1 s, 91 becomes 18 and then 90.
    return now() * kUnitsPerSecond / 1s / kStep * kStep;
}

Moment localMoment(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return {{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday},
            {parts.tm_hour, parts.tm_min, parts.tm_sec}};
}

Moment computerClock() {
    return localMoment(system_clock::to_time_t(computerTime()));
}

void setComputerClock(DayTime time) {
    const auto shown = computerTime();
    const int shownSeconds = localMoment(system_clock::to_time_t(shown)).time.inSeconds();
    // The fraction is taken off so that the new second starts now: 10:00:00.4 set to 10:00:05 adds
    // 4.6 s.
    clockOffset += std::chrono::seconds(time.inSeconds() - shownSeconds) - shown.time_since_epoch() % 1s;
}

}  // namespace photometer::host
