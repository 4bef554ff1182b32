#pragma once

#include <optional>
#include <string>

#include "host/parallel_line.h"

namespace photometer::host {

// A Linux parallel-port device, claimed from open() to its end.
class ParallelDevice final : public ParallelLine {
public:
    ParallelDevice() = default;
    ParallelDevice(const ParallelDevice&) = delete;
    ~ParallelDevice() override;

    // Returns the reason when the port cannot be had.
    std::optional<std::string> open(const std::string& path);

    void writeData(std::uint8_t value, Duration now) override;
    std::uint8_t readStatus() override;

private:
    int descriptor_ = -1;
};

}  // namespace photometer::host
