/*
 * Turns the set-up into the box's table of moves and exposures, and takes new repetitions into the
 * set-up.
 */
#include "tarvik/instructions.h"

#include "common/instruction_rows.h"
#include "link/status.h"
#include "tarvik/setup.h"
#include "tarvik/statistics.h"

namespace photometer::tarvik {

std::span<const link::InstructionLine> MakeInstructions() {
    const std::vector<int>& upwards = setup.activ_filter_index;
    // Cleared before the empty set-up returns, so positions that are not visited have no ticks
    // left from an earlier one.
    link::photo_status.exposureTicks = {};
    if (upwards.empty()) return {};

    // Positions 1, 4, 6 are visited as 6, 4, 1, 1, 4, 6.
    std::vector<int> visits(upwards.rbegin(), upwards.rend());
    visits.insert(visits.end(), upwards.begin(), upwards.end());

    const int ticks = common::exposureTicks(setup.micro_expousure);
    common::InstructionWriter table;
    table.boundary();
    // The wheel is taken to stand at the first position, so no move comes before the first
    // exposure, nor between the two at the turning point.
    for (int wheel = visits.front(); const int position : visits) {
        if (position != wheel) table.move(wheel, position);
        wheel = position;
        table.expose(setup.exposure_T[position], ticks);
        link::photo_status.exposureTicks[position] = ticks;
    }
    table.boundary();
    return table.rows();
}

void ChangeMicroExposure() {
    for (int f = 0; f < link::kWheelPositions; ++f) {
        setup.exposure_S[f] = new_exposure_S[f];
        // Worked out from the star's new number, which must therefore be stored first.
        setup.exposure_B[f] = DefineBackground(f, setup.exposure_S[f]);
    }
    mergeRepetitions();
}

}  // namespace photometer::tarvik
