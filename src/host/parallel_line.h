#pragma once

#include <cstdint>

#include "host/duration.h"

namespace photometer::host {

// What the parallel port is plugged into: a Linux parallel-port device or the simulated camera.
class ParallelLine {
public:
    virtual ~ParallelLine() = default;

    virtual void writeData(std::uint8_t value, Duration now) = 0;
    // The status register as a PC shows it, with bit 7 (BUSY) inverted.
    virtual std::uint8_t readStatus() = 0;
};

}  // namespace photometer::host
