#pragma once

#include <vector>

#include "common/run_control.h"
#include "link/data_group.h"

namespace photometer::tarvik {

using link::PerFilter;

inline constexpr double kNoTarget = -1.0;

// What a run does: a snapshot of the dialogs, taken at Apply and at a fresh GO. Later edits do not reach it.
// S stands for the star channel, B for the background channel and T for both together.
struct ObservationSetup {
    PerFilter<bool> activ_filter_index_S{};  // the filters that are used
    PerFilter<bool> activ_filter_index_B{};  // the wheel positions at which Ch3 sees one of them
    PerFilter<bool> activ_filter_index_T{};  // the wheel positions that a cycle visits
    std::vector<int> activ_filter_index{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // the same as a list
    std::vector<int> activ_filter_wr;  // the filter that Ch3 sees at each of them

    int backg_index = link::kCh3;  // the channel that measures the sky
    int exp_index = link::kCh1;    // the row of filter_mask that gives a star filter's sky filter

    double micro_expousure = 1.0;  // the length of every exposure, in seconds
    PerFilter<int> exposure_S{};   // repetitions for each filter
    PerFilter<int> exposure_B{};
    PerFilter<int> exposure_T{};  // and for each wheel position
    int MiN_expousure = 0;        // bounds of the repetitions after the automatic series
    int MaX_expousure = 0;

    PerFilter<double> nmax{};  // the accuracy that ends the automatic series
    PerFilter<double> Nmax{};  // and the main series

    int Nfilter() const { return static_cast<int>(activ_filter_index.size()); }
    int skyFilterOf(int filter) const { return link::filter_mask[exp_index][filter]; }
};

extern ObservationSetup setup;

// False while the automatic series is still to come, or running. Taken from the dialog with its channels and
// filters ...
extern const bool& did_auto;
// ... and set once the run has shared out its repetitions anew.
void automaticSeriesEnded();

// Why no run can be made with the dialog's settings.
common::Objection objectionToSetup();

void deriveSetup();
// The part of that which loading the preferences does: channels, filters and mode.
void ActivChannelAndFilter();
// One visit of a position serves star and sky, so it repeats as often as the needier of them asks.
void mergeRepetitions();

}  // namespace photometer::tarvik
