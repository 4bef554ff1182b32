#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/duration.h"

namespace photometer::host {

// What a UART is plugged into: a Linux serial device or a simulated instrument. It carries 8N1 bytes and
// knows nothing of the programs. No call blocks, and all are made with interrupts off.
class SerialLine {
public:
    virtual ~SerialLine() = default;

    // Returns the reason when the line cannot be had.
    virtual std::optional<std::string> open() = 0;
    virtual void close() = 0;

    virtual void setSpeed(int baud) = 0;
    virtual void setBreak(bool on) = 0;
    virtual void setModemLines(bool /*dtr*/, bool /*rts*/) {}

    // Returns how many of the bytes the line has taken.
    virtual std::size_t send(std::string_view bytes) = 0;
    // Returns what has arrived since the last call.
    virtual std::string receive() = 0;

    // A real line is watched through its descriptor.
    virtual int descriptor() const { return -1; }

    // A simulated line is told the time before any other call, and says when it next wants to be looked at.
    virtual void advanceTo(Duration /*now*/) {}
    virtual std::optional<Duration> nextEvent() const { return std::nullopt; }
};

}  // namespace photometer::host
