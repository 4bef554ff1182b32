/*
 * Turns the marks and fields of the Preferences dialog into `setup`, which the run and the results
 * file read. objectionToSetup() has to pass before deriveSetup(), which does not check the fields
 * again. After that, automaticSeriesEnded() switches did_auto over to the main series.
 */
#include "tarvik/setup.h"

#include <algorithm>

#include "common/data_ring.h"
#include "common/instruction_rows.h"
#include "common/preference_fields.h"
#include "host/text.h"
#include "link/status.h"
#include "tarvik/accuracy.h"
#include "tarvik/preferences.h"

namespace photometer::tarvik {
namespace {

using link::filter_mask;
using link::kCh3;
using link::kWheelPositions;

bool inMainSeries = false;  // what did_auto shows

int repetitionsInDialog(int filter) {
    return host::toInt(common::amountFields[filter].text);
}

void RepeadExposures() {
    for (int f = 0; f < kWheelPositions; ++f) {
        // Star and sky start from the same number, and a filter that is not marked gets 0 whatever
        // its field holds.
        setup.exposure_S[f] = setup.exposure_B[f] =
            setup.activ_filter_index_S[f] ? repetitionsInDialog(f) : 0;
    }
    mergeRepetitions();
    setup.micro_expousure = host::toReal(output_38p.text);
    setup.MiN_expousure = host::saturate(host::toReal(output_39p.text));
    setup.MaX_expousure = host::saturate(host::toReal(output_40p.text));
}

// The main series has a target for each filter (Nmax), while the automatic one uses a single
// target for all used filters (nmax).
void ControlValues() {
    for (int f = 0; f < kWheelPositions; ++f) {
        setup.Nmax[f] = setup.activ_filter_index_S[f] ? Acc[f] : kNoTarget;
        setup.nmax[f] = setup.activ_filter_index_S[f] ? Acc[kAutomaticTarget] : kNoTarget;
    }
}

// The groups in the ring keep the length that they were stored with.
void SetPlotParam() {
    if (common::qplot.items > 0) return;
    common::qplot.channels = link::Nchanel;
    common::qplot.filters = setup.Nfilter();
}

}  // namespace

ObservationSetup setup;
const bool& did_auto = inMainSeries;

common::Objection objectionToSetup() {
    if (auto objection = common::objectionToMarks()) return objection;
    if (markedMode() == kNoMode) return "Mode: none is marked";

    const double exposure = host::toReal(output_38p.text);
    if (exposure <= 0) return "Exposure (s): must be above 0";
    // The box would count for a whole tick, and the rates be divided by less.
    if (exposure < 1 / link::kExposureTicksPerSecond) return "Exposure (s): too short";
    if (!common::fitsInRow(exposure)) return "Exposure (s): too long";
    for (int f = 0; f < kWheelPositions; ++f) {
        const int repetitions = repetitionsInDialog(f);
        // The field of an unmarked filter may hold anything, since RepeadExposures() takes 0 for
        // it.
        if (common::markedFilters()[f] && (repetitions < 0 || repetitions > common::kMostRepetitions)) {
            return host::format("Iterations of F%d: must be 0 to %d", f + 1, common::kMostRepetitions);
        }
    }
    return std::nullopt;
}

void deriveSetup() {
    // Goes first: the steps below need the marked filters and the background channel that it sets.
    ActivChannelAndFilter();
    RepeadExposures();
    common::ActivApertures();
    SetPlotParam();
    ControlValues();
}

// In mode S the wheel also stops where Ch3 sees a used filter, so that the sky is measured through each.
void ActivChannelAndFilter() {
    link::SetPackLenght(common::markedChannels());
    std::ranges::transform(common::letterFields, common::fname.begin(), common::letterOf, &kit::Window::text);
    // Without an automatic series did_auto is true from the start, and accumulate() applies the
    // main series' rule at once.
    inMainSeries = !automaticSeriesIsMarked();

    const Mode mode = markedMode();
    setup.backg_index = mode == kModeD ? link::kCh2 : kCh3;
    setup.exp_index = mode == kModeP ? kCh3 : link::kCh1;
    setup.activ_filter_index_S = common::markedFilters();
    // Both lists are appended to below, so the last setup's stops have to go first. They stay
    // parallel: the same index in each means the same stop of the wheel.
    setup.activ_filter_index.clear();
    setup.activ_filter_wr.clear();
    for (int position = 0; position < kWheelPositions; ++position) {
        const bool forStar = setup.activ_filter_index_S[position];
        // The filter that Ch3 sees while the wheel stands at this position. If that is 7 at
        // position 2, and only filter 7 is marked, mode S stops at 7 for the star and at 2 for the
        // sky.
        const bool forSky = setup.activ_filter_index_S[filter_mask[kCh3][position]];
        setup.activ_filter_index_B[position] = forSky;
        setup.activ_filter_index_T[position] = mode != kNoMode && (forStar || (mode == kModeS && forSky));
        if (!setup.activ_filter_index_T[position]) continue;
        setup.activ_filter_index.push_back(position);
        setup.activ_filter_wr.push_back(filter_mask[kCh3][position]);
        link::photo_status.startFilters = {position, position};  // a cycle begins at the highest
    }
}

// Holds through a pause, until ActivChannelAndFilter() derives the flag anew.
void automaticSeriesEnded() {
    inMainSeries = true;
}

void mergeRepetitions() {
    for (int position = 0; position < kWheelPositions; ++position) {
        const int skyFilter = filter_mask[setup.backg_index][position];
        // One stop serves star and sky together, so it takes the larger number: with 5 for the
        // star here and 8 for the filter that the background channel sees, the stop gets 8.
        setup.exposure_T[position] = std::max(setup.exposure_S[position], setup.exposure_B[skyFilter]);
    }
}

}  // namespace photometer::tarvik
