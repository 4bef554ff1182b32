#pragma once

#include <span>
#include <vector>

#include "common/run_control.h"
#include "link/commands.h"

// What the next run is to do, derived from the Preferences dialog.
namespace photometer::pelsin {

// The used filters, which are also the wheel positions that a cycle visits.
extern std::vector<int> activ_filter_index;

// Why no run can be made with the dialog's settings.
common::Objection objectionToSetup();

// Derives everything, and returns the instruction table.
std::span<const link::InstructionLine> ApplayOptions();
// The part of that which loading the preferences does.
void ActivChannelAndFilter();

}  // namespace photometer::pelsin
