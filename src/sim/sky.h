#pragma once

#include <cstdint>
#include <random>

#include "host/duration.h"

namespace photometer::sim {

// Where the box's five motors stand, in the order of their numbers.
struct Optics {
    int filterA = 0;
    int filterB = 0;
    int apertureA = 0;
    int apertureB = 0;
    int prism = 0;
};

// What the photometer looks at: Ch1 at a pulsating star, Ch2 at a steady one, and Ch3 at the bare sky.
class Sky {
public:
    explicit Sky(std::uint32_t seed) : random_(seed) {}

    // What a channel's 24-bit counter holds after an exposure that ends `now`.
    std::uint32_t count(int channel, const Optics& optics, double seconds, host::Duration now);

private:
    std::mt19937 random_;
};

}  // namespace photometer::sim
