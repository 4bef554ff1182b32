/*
 * Clocks the simulated camera byte by byte, as a driver would, and compares what is read with the
 * picture that the sensor held. shoot() wakes it, clears the old charge, lets the exposure pass
 * and reads the rows in two halves per pixel; a Clocking spoils one step of that.
 */
#include "sim/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace photometer::sim {
namespace {

using namespace std::chrono_literals;

struct Clocking {
    bool wakes = true;
    int clearingShifts = 495;
    int darkPixels = 7;
    std::uint8_t highHalf = 0x0A;
};

struct SimulatedCamera : testing::Test {
    void write(std::initializer_list<std::uint8_t> values, int times = 1) {
        for (; times > 0; --times)
            for (const std::uint8_t value : values) camera.writeData(value, now);
    }
    // Bit 7 of the status arrives inverted and is turned back; the half pixel is in the upper four
    // bits.
    int readHalf() { return (camera.readStatus() ^ 0x80) >> 4; }

    Camera::Picture shoot(host::Duration exposure, Clocking clocking = {}, int antibloomingPulses = 0) {
        if (clocking.wakes) write({0x30});
        write({0x02});
        write({0x06, 0x07, 0x03, 0x02}, clocking.clearingShifts);
        write({0x33});
        write({0xB2, 0xF2}, antibloomingPulses);
        // Time moves only here within a shot, after the clearing and before the reading.
        now += exposure;
        if (antibloomingPulses > 0) write({0x32});

        Camera::Picture picture{};
        write({0x02});
        for (auto pixel = picture.begin(); pixel != picture.end();) {
            write({0x06, 0x07, 0x03, 0x02});
            write({0x03, 0x02}, clocking.darkPixels);
            for (int column = 0; column < Camera::kWidth; ++column) {
                write({0x00, 0x01, 0x00, 0x02});
                const int low = readHalf();
                write({clocking.highHalf});
                *pixel++ = static_cast<std::uint8_t>(readHalf() << 4 | low);
            }
            write({0x00, 0x01, 0x00, 0x02, 0x22, 0x02}, 12);
        }
        write({0x33});
        return picture;
    }

    Camera camera{1};
    host::Duration now = 1min;
};

double mean(const Camera::Picture& picture) {
    return std::accumulate(picture.begin(), picture.end(), 0.0) / static_cast<double>(picture.size());
}

TEST_F(SimulatedCamera, TheRightClockingGivesTheSensorsPicture) {
    const Camera::Picture picture = shoot(1500ms, {}, 3);
    EXPECT_TRUE(picture == camera.picture());
    EXPECT_LT(mean(picture), 64);
    EXPECT_EQ(std::ranges::max(picture), 255);
    // Waking is 1 write, clearing 1 + 495 * 4 + 1, and the pulses 3 * 2 + 1. Reading is 2 writes
    // and 165 rows of 4 + 14 + 192 * 5 + 72 = 1050.
    EXPECT_EQ(camera.traffic.writes, 1 + 1982 + 7 + 173'252);
    EXPECT_EQ(camera.traffic.reads, 63'360);
    EXPECT_EQ(camera.traffic.antibloomingPulses, 3);
}

TEST_F(SimulatedCamera, AWrongClockingGivesAWrongPicture) {
    // Each slip changes a single thing; six dark pixels, for example, move every row by one
    // column.
    for (const Clocking& slip : {Clocking{.wakes = false}, {.darkPixels = 6}, {.highHalf = 0x08}}) {
        const Camera::Picture picture = shoot(1500ms, slip);
        EXPECT_FALSE(picture == camera.picture());
    }
}

TEST_F(SimulatedCamera, GathersLightSinceItWasLastEmptied) {
    const double dark = mean(shoot(0s));
    const double oneSecond = mean(shoot(1s)) - dark;
    EXPECT_GT(oneSecond, 2);
    // The light of this idle minute must be cleared away, or the 2 s would not give twice the 1 s.
    // With only 100 shifts much of it stays.
    now += 1min;
    EXPECT_NEAR(mean(shoot(2s)) - dark, 2 * oneSecond, 1);
    now += 1min;
    EXPECT_GT(mean(shoot(2s, {.clearingShifts = 100})) - dark, 10 * oneSecond);
}

}  // namespace
}  // namespace photometer::sim
