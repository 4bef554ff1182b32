#pragma once

#include <cstdint>

#include "link/data_group.h"

// The arithmetic of a run. The automatic series, the main series and every continuation add to the same sums.
namespace photometer::tarvik {

// What one channel has counted through one filter. Rates are counts per second.
struct ChannelSums {
    std::int64_t Number = 0;  // of exposures
    std::int64_t Suma = 0;
    double Integration = 0;  // in seconds
    double Average = 0;
    double mean = 0;     // the sum of the single rates
    double sq_mean = 0;  // and of their squares
    double sigma = 0;    // their standard deviation
    double relativ_sigma = 0;
};

// The star in one filter, with the sky subtracted.
struct StarValues {
    std::int64_t updates = 0;
    std::int64_t SumaStar = 0;
    double AverageStar = 0;
    double statistic_accuracy = 1000.0;  // so that no series ends before the filter was measured
};

struct Statistics {
    link::PerChannel<link::PerFilter<ChannelSums>> channels{};
    link::PerFilter<StarValues> star{};
    std::int64_t time_number = 0;
    double time_suma = 0;
    double time_mean = 0;       // of the exposures, in ms of the day
    bool inMainSeries = false;  // when the last one came
};

extern Statistics statistics;

void ClearAll();
void GetValues(const link::DataGroup& group);

// True while a filter is still above its target.
bool ContinueAsquicition(const link::PerFilter<double>& targets);
// The star channel's integration time over all used filters, in seconds.
double totalIntegration();

// After the automatic series: shares out the repetitions, the most to the faintest filter with the finest
// target.
extern link::PerFilter<int> new_exposure_S;
void NewNumberOfExposure(const link::PerFilter<double>& targets);
// The sky's repetitions that go with those of the star.
int DefineBackground(int filter, int repetitions);

}  // namespace photometer::tarvik
