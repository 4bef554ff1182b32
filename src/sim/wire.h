#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "host/duration.h"

namespace photometer::sim {

using host::Duration;

// One direction of a serial line, on which every byte takes the time of its ten bits.
class Wire {
public:
    void setSpeed(int baud);

    // The message leaves at `now`, or after those before it.
    void put(std::string_view message, Duration now);
    // Takes the time of so many bytes, and delivers none.
    void occupy(long bytes, Duration now);
    // The bytes that have arrived.
    std::string take(Duration now);

    std::optional<Duration> nextByte() const;
    std::optional<Duration> nextWholeMessage() const;
    Duration freeAt() const { return freeAt_; }

private:
    struct Byte {
        Duration arrival;
        char value;
        bool endsMessage;
    };

    std::deque<Byte> bytes_;
    int baud_ = 9600;
    Duration freeAt_{};
};

std::optional<Duration> earlier(std::optional<Duration> a, std::optional<Duration> b);

}  // namespace photometer::sim
