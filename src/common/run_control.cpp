/*
 * Carries out the steps of a run between the user and the box: sending the setup, starting, taking
 * records, stopping and asking about saving. Failures are told to the user here, and the callers
 * get a plain result to act on. The state of the run lives in the link layer and in have_data,
 * which these functions read and do not set themselves.
 */
#include "common/run_control.h"

#include "common/data_ring.h"
#include "common/main_screen.h"
#include "host/clock.h"
#include "kit/messages.h"
#include "link/box_run.h"
#include "link/firmware.h"
#include "link/records.h"
#include "link/status.h"

namespace photometer::common {
namespace {

using namespace kit;
using namespace std::chrono_literals;

// The longest time that a due redraw is put off while records are waiting.
constexpr auto kLongestMerge = 25ms;

// One bit for each channel, and bit 3.
int ActivChannelforInterface() {
    // With channel indexes 0, 1 and 2 the mask is 8 + 1 + 2 + 4 = 15.
    int mask = 8;
    for (int k = 0; k < link::Nchanel; ++k) mask |= 1 << link::activ_channel_index[k];
    return mask;
}

}  // namespace

bool refuseSetup(const Objection& objection) {
    if (!objection) return false;
    Message(*objection);
    BellBell(3);
    return true;
}

bool recordsCameLate() {
    // The waiting records are taken in first, so that have_data reflects them too.
    link::takeWaitingRecords();
    return have_data;
}

bool SendInstructions(std::span<const link::InstructionLine> rows) {
    const int result = link::ComandI(rows);
    if (result == link::kRefused) Message("failure command I");
    if (result == link::kUnanswered) Message("Timeout-Instructions command I");
    return result > 0;
}

void sendRecordFormat() {
    link::reported(link::_ComandU(link::kFormat, ActivChannelforInterface(), 15, 14, 5),
                   "Timeout-format[command U]", "failure [command U]");
}

bool startCounting() {
    const link::CommandAnswer answer = link::ComandComm(&link::photo, "00m", 3);
    // Comes before the return, as the result is the state of the run and not the answer itself.
    link::countingBegan(answer);
    link::reported(answer, "No response", "failure");
    return link::job;
}

void failStart() {
    link::runGivenUp();
    BellBell(3);
    GO_Button();
}

void takeRecordAndRedraw(void (*redraw)()) {
    static host::Duration lastRedraw;
    link::DataGroup data;
    const bool moreToCome = link::SerialReadData_sim(&data) && link::photo.waiting > 0;
    // When the redraw is put off, qplot.redraw stays set and a later call makes up for it. With
    // records waiting and the last redraw 10 ms ago the call returns here; after 25 ms, or once
    // none are waiting, it paints.
    if (!qplot.redraw || (moreToCome && host::now() - lastRedraw < kLongestMerge)) return;
    redraw();
    qplot.redraw = false;
    // Taken after painting, so a slow redraw does not use up the interval.
    lastRedraw = host::now();
}

void BreakAcc() {
    if (!link::stopAsked()) return;
    BellBell(3);
}

bool confirmNewRun() {
    return MessageBoX("Are you sure ?", "It will stop the current run ", "and start new ", MSQ1) == kYes;
}

bool resetRun() {
    if (!link::job || askAreYouSure() != kYes) return false;
    // The box is told to stop while the run still counts as active. Once it is given up, BreakAcc
    // may find nothing to stop.
    BreakAcc();
    link::runGivenUp();
    return true;
}

bool reloadBox() {
    if (askAreYouSure() != kYes) return false;
    BreakAcc();
    link::Life(5);
    return true;
}

SaveWish askToSave() {
    if (!have_data) {
        MessageBoX("", "There is nothing to save", "", MSQ7);
        return SaveWish::kNone;
    }
    switch (MessageBoX("", "Do you wish to save collected data?", "", MSQ8)) {
        case kYes: return SaveWish::kSave;
        // Discarding takes a second confirmation, and without it the wish stays undecided.
        case kNo: return askAreYouSure(MSQ9) == kYes ? SaveWish::kDiscard : SaveWish::kUndecided;
        case kCancel: return SaveWish::kCancel;
        default: return SaveWish::kNone;
    }
}

}  // namespace photometer::common
