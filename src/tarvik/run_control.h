#pragma once

#include "kit/widgets.h"
#include "link/data_group.h"

// A run has up to two series: an automatic one, after which the repetitions are shared out anew, and the
// main one, which ends on its accuracy or its time limit. What the run's end means for its counts is decided
// in tarvik/save_question.cpp.
namespace photometer::tarvik {

// GO: starts a fresh run, continues a paused one, or asks the box to finish the one that is active.
int StartAccum(kit::Button* button);
// After an interruption at the box.
void ReStartAccum();

// The main loop's step: takes in a record, redraws, and applies the stop rules.
void accumulate();
void storeGroup(const link::DataGroup& group);

}  // namespace photometer::tarvik
