#pragma once

#include <optional>
#include <span>
#include <string>

#include "link/commands.h"

// The steps of starting, following, stopping and saving a run that both programs take.
namespace photometer::common {

// Each program's owner of its run defines these, and alone changes them: tarvik/save_question.cpp and
// pelsin/series.cpp.
extern const bool& working;    // a run has begun, and GO continues it
extern const bool& have_data;  // counts are stored that have been neither saved nor discarded

// What is wrong with the settings, in words for a toast.
using Objection = std::optional<std::string>;
// Tells the user, and returns whether there was anything to tell.
bool refuseSetup(const Objection& objection);

// The last step before a fresh GO empties the store. True when the box has sent more of the last run while
// the user was being asked: that is unsaved again, and must not pass into the next.
bool recordsCameLate();

// Each of these tells the user when it fails.
bool SendInstructions(std::span<const link::InstructionLine> rows);
void sendRecordFormat();
// False when the box refuses. After silence the run counts as active, so that records which come are kept.
bool startCounting();
// Leaves the run paused, or not begun, and GO released.
void failStart();

// Takes in the next record, and calls `redraw` when the screen is behind. While more records are waiting,
// several of them share one redraw.
void takeRecordAndRedraw(void (*redraw)());

// Tells the box to stop, if a run is active.
void BreakAcc();
// The question before File/New ends a run.
bool confirmNewRun();
// Photometer/Reset and Photometer/Reload, which leave a run paused. False when nothing was done.
bool resetRun();
bool reloadBox();

enum class SaveWish {
    kNone,  // there is nothing to save, or nobody answered
    kSave,
    kDiscard,    // and the user is sure of it
    kUndecided,  // "No", but not sure
    kCancel,
};
SaveWish askToSave();

}  // namespace photometer::common
