#pragma once

#include <span>

#include "link/commands.h"

namespace photometer::tarvik {

// The symmetric cycle of the set-up: down through the visited positions and up again, each exposed on both
// ways. That makes four rows for each position.
std::span<const link::InstructionLine> MakeInstructions();

// After the automatic series: takes the re-distributed repetitions into the set-up.
void ChangeMicroExposure();

}  // namespace photometer::tarvik
