/*
 * Adds up the counts of a run by channel and filter, and derives from them the star's net
 * brightness, its accuracy and the repetitions for the main series. GetValues feeds each group
 * into the shared sums; the functions that judge or plan only read them, so their answers cover
 * the groups since the last ClearAll. The exposure length must stay the same while sums are kept,
 * because Integration is worked out anew from the number of exposures and the current length.
 */
#include "tarvik/statistics.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/data_ring.h"
#include "common/instruction_rows.h"
#include "common/sensitivity.h"
#include "host/text.h"
#include "tarvik/setup.h"

namespace photometer::tarvik {
namespace {

using link::kWheelPositions;

constexpr double kNoAccuracy = 9999.0;
constexpr double kNoScatter = 100.0;

const ChannelSums& starSums(int filter) {
    return statistics.channels[link::kCh1][filter];
}

const ChannelSums& skySums(int filter) {
    return statistics.channels[setup.backg_index][setup.skyFilterOf(filter)];
}

// mean and sq_mean hold sums, so the scatter follows without storing the single counts: 10 and 14
// in 1 s each give 24 and 296, hence sigma = sqrt((296 - 24 * 24 / 2) / 2) = 2. Rounding can push
// the difference just below zero, and max keeps that from the root.
void addCount(ChannelSums& sums, int count) {
    const double rate = count / setup.micro_expousure;
    const auto n = static_cast<double>(++sums.Number);
    sums.Suma += count;
    sums.Integration = n * setup.micro_expousure;
    sums.Average = static_cast<double>(sums.Suma) / sums.Integration;
    sums.mean += rate;
    sums.sq_mean += rate * rate;
    sums.sigma = std::sqrt(std::max(0.0, (sums.sq_mean - sums.mean * sums.mean / n) / n));
    sums.relativ_sigma = sums.Average > 0 ? sums.sigma / sums.Average : kNoScatter;
}

double StatisticAccuracy(double variance, double netCount) {
    return netCount > 0 && variance >= 0 ? std::sqrt(variance) / netCount : kNoAccuracy;
}

// With a sensitivity of 1, 10000 star counts in 10 s and 500 sky counts in 5 s give a ratio of 2,
// a net count of 9000 and an accuracy of sqrt(10000 + 500 * 4) / 9000 = 0.012.
void updateStar(int filter) {
    constexpr double kLargestCount = 9e18;
    const ChannelSums& star = starSums(filter);
    const ChannelSums& sky = skySums(filter);
    if (star.Integration <= 0) return;

    // Without a measurement of the sky, nothing is subtracted.
    const double ratio = sky.Integration > 0 ? star.Integration / sky.Integration : 0.0;
    const double skyCount = static_cast<double>(sky.Suma) * common::sensitiv[setup.backg_index];
    const auto starCount = static_cast<double>(star.Suma);
    const double netCount = starCount - skyCount * ratio;

    StarValues& values = statistics.star[filter];
    ++values.updates;
    // Casting a double beyond the range of int64 is undefined; 9e18 lies just inside it.
    values.SumaStar = static_cast<std::int64_t>(std::clamp(netCount, -kLargestCount, kLargestCount));
    values.AverageStar = static_cast<double>(values.SumaStar) / star.Integration;
    values.statistic_accuracy = StatisticAccuracy(starCount + skyCount * (ratio * ratio), netCount);
}

int asRepetitions(double wanted) {
    return std::clamp(host::saturate(std::ceil(wanted)), 0, common::kMostRepetitions);
}

}  // namespace

Statistics statistics;
link::PerFilter<int> new_exposure_S{};

void ClearAll() {
    statistics = {};
}

void GetValues(const link::DataGroup& group) {
    statistics.inMainSeries = did_auto;
    statistics.time_suma += link::timeOf(group[0]);
    statistics.time_mean = statistics.time_suma / static_cast<double>(++statistics.time_number);
    const auto words = std::span(group).subspan(1, common::qplot.channels);
    for (const link::DataWord word : words) {
        addCount(statistics.channels[link::channelOf(word)][link::filterOf(word)], link::countOf(word));
    }
    // Only now: in mode P a star's sky comes later in the same group.
    for (const link::DataWord word : words) updateStar(link::filterOf(word));
}

// A filter that the run does not measure needs kNoTarget: its accuracy stays at 1000 and would
// keep the series going.
bool ContinueAsquicition(const link::PerFilter<double>& targets) {
    for (int f = 0; f < kWheelPositions; ++f) {
        if (targets[f] != kNoTarget && statistics.star[f].statistic_accuracy > targets[f]) return true;
    }
    return false;
}

double totalIntegration() {
    double sum = 0;
    for (int f = 0; f < kWheelPositions; ++f)
        sum += setup.activ_filter_index_S[f] ? starSums(f).Integration : 0;
    return sum;
}

void NewNumberOfExposure(const link::PerFilter<double>& targets) {
    std::vector<int> used;
    double total = 0;
    for (int f = 0; f < kWheelPositions; ++f) {
        if (!setup.activ_filter_index_S[f]) continue;
        used.push_back(f);
        total += setup.exposure_S[f];
    }
    // Shares go as 1 / (Average * target): rates of 100 and 400 with equal targets split 40
    // repetitions into 40 / 1.25 = 32 and 40 / 5 = 8. A filter without counts is left out of the
    // others' divisors and ends with a divisor of 0 itself, so it starts from its old number.
    // Unused filters keep their former entry.
    for (const int i : used) {
        double divisor = 0;
        for (const int j : used) {
            if (starSums(j).Average == 0) continue;
            divisor += (starSums(i).Average * targets[i]) / (starSums(j).Average * targets[j]);
        }
        const int share = divisor != 0 ? asRepetitions(total / divisor) : setup.exposure_S[i];
        // Where the bounds cross, the upper one wins.
        new_exposure_S[i] =
            asRepetitions(std::min(std::max(share, setup.MiN_expousure), setup.MaX_expousure));
    }
}

int DefineBackground(int filter, int repetitions) {
    const double star = starSums(filter).Average;
    const double sky = skySums(filter).Average;
    // Without a rate in both channels there is no ratio to go by, and the sky repeats as often as
    // the star.
    return star > 0 && sky > 0 ? asRepetitions(std::sqrt(repetitions * sky / star)) : repetitions;
}

}  // namespace photometer::tarvik
