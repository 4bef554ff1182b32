/*
 * Turns the marks and numbers of the Preferences dialog into the state of the next run: channels,
 * filter list, exposures in ticks, period and instruction table. ActivChannelAndFilter has to run
 * before the table is made, because table and period both walk activ_filter_index. Most results
 * are left in photo_status, while the table's rows go back to the caller.
 */
#include "pelsin/setup.h"

#include <cmath>

#include "common/instruction_rows.h"
#include "common/preference_fields.h"
#include "host/text.h"
#include "link/status.h"
#include "pelsin/preferences.h"

namespace photometer::pelsin {
namespace {

using link::photo_status;

double exposureInDialog(int filter) {
    return host::toReal(common::amountFields[filter].text);
}

// Each exposure is rounded up to a whole millisecond before it is added, so two of 0.0105 s give
// 22 ms, not 21.
void Period() {
    double milliseconds = 0;
    for (const int filter : activ_filter_index) milliseconds += std::ceil(exposureInDialog(filter) * 1000.0);
    photo_status.period = host::saturate(milliseconds);
    photo_status.startAtOnce = output_37p.state != 0;
}

// One pass through the filters. Each exposure is short by the move that follows it, so that a cycle lasts
// exactly the sum of the exposures in the dialog.
std::span<const link::InstructionLine> MakeInstructions() {
    photo_status.exposureTicks = {};
    common::InstructionWriter table;
    table.boundary();
    for (std::size_t k = 0; k < activ_filter_index.size(); ++k) {
        const int position = activ_filter_index[k];
        // The last filter leads back to the first: {2, 5} gives the moves 2 to 5 and 5 to 2. A
        // single filter is its own successor and gets a boundary row instead of a move.
        const int next = activ_filter_index[(k + 1) % activ_filter_index.size()];
        const double whole = common::exposureTicks(exposureInDialog(position));
        photo_status.exposureTicks[position] = host::saturate(whole - common::moveTicks(position, next));
        table.expose(1, photo_status.exposureTicks[position]);
        next != position ? table.move(position, next) : table.boundary();
    }
    table.boundary();
    Period();
    return table.rows();
}

}  // namespace

std::vector<int> activ_filter_index{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Unmarked filters may hold any exposure. The first marked one that is too long is reported,
// counted from 1, before the marks themselves are judged.
common::Objection objectionToSetup() {
    for (int f = 0; f < link::kWheelPositions; ++f) {
        if (common::markedFilters()[f] && !common::fitsInRow(exposureInDialog(f))) {
            return host::format("Exposure (s) of F%d: too long", f + 1);
        }
    }
    return common::objectionToMarks();
}

std::span<const link::InstructionLine> ApplayOptions() {
    ActivChannelAndFilter();
    common::ActivApertures();
    return MakeInstructions();
}

void ActivChannelAndFilter() {
    link::SetPackLenght(common::markedChannels());
    activ_filter_index.clear();
    for (int f = 0; f < link::kWheelPositions; ++f) {
        if (common::markedFilters()[f]) activ_filter_index.push_back(f);
    }
    // With no filter marked, both start positions fall back to 0.
    const int first = activ_filter_index.empty() ? 0 : activ_filter_index.front();
    photo_status.startFilters = {first, first};
}

}  // namespace photometer::pelsin
