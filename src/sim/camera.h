#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "host/parallel_line.h"

namespace photometer::sim {

// A CCD that looks at a star field. It knows nothing but the clocking on its data lines: rows are shifted
// into a serial register, and pixels out of that, so any slip in the sequence shows in the picture.
class Camera final : public host::ParallelLine {
public:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 165;
    using Picture = std::array<std::uint8_t, kWidth * kHeight>;

    explicit Camera(std::uint32_t seed);

    void writeData(std::uint8_t value, host::Duration now) override;
    std::uint8_t readStatus() override;

    // What the sensor held at the last read-out.
    const Picture& picture() const { return picture_; }

    struct Traffic {
        long writes = 0;
        long reads = 0;
        long antibloomingPulses = 0;
    } traffic;

private:
    void develop();
    void shiftPixelOut();

    std::minstd_rand random_;
    std::vector<float> light_;  // on each pixel, in levels per second
    Picture picture_{};

    std::uint32_t lastWrites_ = 0;  // four of them, the newest in the low byte
    bool awake_ = false;
    bool integrating_ = false;
    bool developed_ = false;
    host::Duration exposureBegan_{};
    host::Duration exposure_{};
    int rowsShifted_ = 0;
    int pixelsShifted_ = 0;
    std::uint8_t output_ = 0;
};

}  // namespace photometer::sim
