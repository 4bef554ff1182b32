/*
 * Checks that the simulated counts are plausible: brightness, the effect of the optics, noise and
 * the limit of the counter.
 */
#include "sim/sky.h"

#include <gtest/gtest.h>

namespace photometer::sim {
namespace {

using namespace std::chrono_literals;

constexpr int kCh1 = 0, kCh2 = 1, kCh3 = 2;

// Over whole periods of the pulsation.
double rate(int channel, const Optics& optics) {
    return Sky(1).count(channel, optics, 80, 80s) / 80.0;
}

TEST(SimulatedSky, EveryFilterShowsABrightStarOnAFaintSky) {
    for (int filter = 0; filter < 10; ++filter) {
        const double star = rate(kCh1, {.filterA = filter, .apertureA = 3, .prism = 2});
        // Channel 3 is asked with wheel A one position further on, where 9 is followed by 0.
        const double sky = rate(kCh3, {.filterA = (filter + 1) % 10, .apertureA = 3, .prism = 2});
        EXPECT_NEAR(star, 40'000, 20'000) << filter;
        EXPECT_NEAR(sky / star, 0.045, 0.025) << filter;
    }
}

TEST(SimulatedSky, PrismAndApertureGovernTheLight) {
    EXPECT_LT(rate(kCh1, {.prism = 0}), rate(kCh1, {.prism = 2}) / 20);
    EXPECT_GT(rate(kCh3, {.apertureA = 9, .prism = 2}), rate(kCh3, {.prism = 2}) * 2);
}

TEST(SimulatedSky, OneStarPulsatesAndTheOtherShowsOnlyPhotonNoise) {
    constexpr int kExposures = 2000;
    const auto varianceOverMean = [](int channel) {
        Sky sky(1);
        double sum = 0;
        double squares = 0;
        for (int second = 1; second <= kExposures; ++second) {
            const double count = sky.count(channel, {.prism = 2}, 1, second * 1s);
            sum += count;
            squares += count * count;
        }
        // This is the mean square over the mean, less the mean: the variance over the mean, which
        // is 1 for pure photon noise. Over 2000 exposures it scatters by about 0.03, so 0.15 is a
        // wide margin.
        return squares / sum - sum / kExposures;
    };
    EXPECT_GT(varianceOverMean(kCh1), 20);
    EXPECT_NEAR(varianceOverMean(kCh2), 1, 0.15);
}

TEST(SimulatedSky, CountsStayWithinTheCounter) {
    EXPECT_EQ(Sky(1).count(kCh1, {.prism = 2}, 0, 1s), 0U);
    // More than about 9870 counts per second fill the 24 bits in 1700 s; the count must then stay
    // at the top and not wrap.
    EXPECT_EQ(Sky(1).count(kCh1, {.prism = 2}, 1700, 1700s), 0xFFFFFFU);
}

}  // namespace
}  // namespace photometer::sim
