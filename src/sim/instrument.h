#pragma once

#include <chrono>
#include <cstdint>

#include "sim/box.h"
#include "sim/camera.h"
#include "sim/gps.h"

namespace photometer::sim {

// All that the programs talk to. The same seed and the same commands give the same night.
struct Instrument {
    Instrument(std::uint32_t seed, std::chrono::system_clock::time_point utcAtZero)
        : gps(utcAtZero), box(seed, gps), camera(seed) {}
    Instrument(const Instrument&) = delete;

    Gps gps;
    Box box;
    Camera camera;
};

}  // namespace photometer::sim
