/*
 * Makes up the counts of an exposure. rate() works out the expected counts per second from the
 * filter, aperture, prism and time, and Sky::count() scales them by the exposure and draws from a
 * Poisson distribution. The generator is shared by all channels, so a seed repeats its counts only
 * if the calls come in the same order.
 */
#include "sim/sky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace photometer::sim {
namespace {

// In counts per second, through each filter.
constexpr std::array<double, 10> kStar{24000, 36000, 44000, 30000, 23000, 26000, 52000, 58000, 22000, 21000};
constexpr std::array<double, 10> kSky{700, 1100, 1600, 2000, 600, 800, 1500, 1800, 650, 550};
constexpr double kDark = 25;

constexpr double kComparisonStar = 0.6;
constexpr double kPulsationDepth = 0.08;
constexpr double kPulsationPeriod = 40;  // seconds
constexpr int kPrismOutOfTheWay = 2;
constexpr double kPastThePrism = 0.01;
constexpr std::int64_t kFullCounter = 0xFFFFFF;

double rate(int channel, const Optics& optics, double time) {
    // Channel 2 looks through the position before filter A's, and wraps round: 0 gives 9.
    const int filter = channel == 0   ? optics.filterA
                       : channel == 1 ? optics.filterB
                                      : (optics.filterA + 9) % 10;
    const int aperture = channel == 1 ? optics.apertureB : optics.apertureA;
    const double pulsation = 1 + kPulsationDepth * std::sin(2 * std::numbers::pi * time / kPulsationPeriod);
    const double brightness = channel == 0 ? pulsation : channel == 1 ? kComparisonStar : 0;

    // A wider aperture takes in a little more of the star, and much more of the sky.
    const double light =
        kStar[filter] * brightness * (0.91 + 0.01 * aperture) + kSky[filter] * (1 + aperture) / 4;
    // The prism dims the light but not the dark counts. Channel 2 with filterA 1 and apertureA 0
    // gets 25 + 700 / 4 = 200 per second when the prism is out of the way.
    return kDark + light * (optics.prism == kPrismOutOfTheWay ? 1 : kPastThePrism);
}

}  // namespace

std::uint32_t Sky::count(int channel, const Optics& optics, double seconds, host::Duration now) {
    // The rate is taken at the middle of the exposure, which ended at `now`.
    const double expected =
        seconds * rate(channel, optics, std::chrono::duration<double>(now).count() - seconds / 2);
    // The distribution needs a mean above zero.
    if (expected <= 0) return 0;
    return std::min(std::poisson_distribution<std::int64_t>(expected)(random_), kFullCounter);
}

}  // namespace photometer::sim
