#pragma once

#include <chrono>

#include "sim/serial_instrument.h"

namespace photometer::sim {

// A GPS receiver: a pulse on every whole second, and its two sentences shortly afterwards.
class Gps final : public SerialInstrument {
public:
    // `utcAtZero` is the true time at the host's moment zero.
    explicit Gps(std::chrono::system_clock::time_point utcAtZero) : utcAtZero_(utcAtZero) {}

    std::optional<std::string> open() override;
    void close() override;

    // Nothing when there are no pulses.
    std::optional<Duration> pulseAfter(Duration moment) const;

    bool hasFix = true;
    bool pulseIsWired = true;

private:
    Duration wholeSecondAfter(Duration moment) const;
    void reportNextSecond();
    void saySentence(const std::string& body);

    std::chrono::system_clock::time_point utcAtZero_;
};

}  // namespace photometer::sim
