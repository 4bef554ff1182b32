#pragma once

#include <ctime>

#include "host/duration.h"

namespace photometer::host {

using namespace std::chrono_literals;

// How long a polling loop may sleep between two looks.
inline constexpr Duration kPollingInterval = 5ms;

Duration now();

// Ends every pass of a polling loop: sleeps until a byte or a key arrives, or the polling interval is over.
void idle();
// There may be more work waiting, so the next idle() returns at once.
void stayAwake();
void pause(Duration length);

// Polls until the condition holds, and returns false when the patience runs out first.
template <typename Condition>
bool waitUntil(Condition holds, Duration patience) {
    const Duration end = now() + patience;
    while (!holds()) {
        if (now() >= end) return false;
        idle();
    }
    return true;
}

// The handler runs at interrupt time.
void everySecond(void (*handler)());

// Counts 91 units a second, in steps of 5.
long processClock();

struct DayTime {
    int hour = 0;
    int minute = 0;
    int second = 0;

    constexpr int inSeconds() const { return (hour * 60 + minute) * 60 + second; }
};

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;  // 0 is Sunday
};

struct Moment {
    Date date;
    DayTime time;
};

Moment localMoment(std::time_t time);

// The computer's clock is the system's local time plus an offset that only this process knows.
Moment computerClock();
void setComputerClock(DayTime time);

}  // namespace photometer::host
