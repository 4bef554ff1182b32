#include "tarvik/save_question.h"

#include "common/main_screen.h"
#include "common/run_control.h"
#include "kit/menu.h"
#include "link/box_run.h"
#include "link/records.h"
#include "tarvik/results_file.h"

namespace photometer::tarvik {
namespace {

using common::SaveWish;

bool working = false;    // a run has begun, and GO continues it
bool have_data = false;  // counts are stored that have been neither saved nor discarded
// File/Save data, or an answer that left the question open: it is asked as soon as no run is active.
bool done = false;
// Cleared when the main series has ended by its stop rule, until the question has had an answer.
bool continue_acc = true;
// Exit has asked it, and the menu is still open. The records that wait behind it do not raise it again.
bool askedAtExit = false;

// Where the question is asked. Only the main loop asks it again after No but not sure, and after Cancel.
enum class Occasion { kWhenDue, kAtExit, kBeforeFreshRun };

// Asks the question, saves when the user wishes it, and decides by the answer. True when the answer leaves
// the question open.
bool ask(Occasion occasion) {
    link::takeWaitingRecords();
    const SaveWish wish = common::askToSave();
    // Only a block that was written whole, or a No that the user is sure of, settles the counts.
    if (wish == SaveWish::kDiscard || (wish == SaveWish::kSave && WriteResultAll())) have_data = false;
    // So has the end by the stop rule had its answer, and by Cancel; not by a failed save or by silence.
    if (wish == SaveWish::kCancel || !have_data) continue_acc = true;
    // Settled counts end their run, and so does Cancel, except where it calls off a fresh GO or an Apply.
    // "There is nothing to save" ends none.
    const bool endsRun = have_data ? wish == SaveWish::kCancel && occasion != Occasion::kBeforeFreshRun
                                   : wish != SaveWish::kNone;
    if (endsRun) working = false;
    return wish == SaveWish::kUndecided || wish == SaveWish::kCancel;
}

}  // namespace

void runStarted() {
    working = true;
}

void countsStored() {
    have_data = true;
}

void mainSeriesGoesOn() {
    continue_acc = true;
}

void runEndedByRule() {
    continue_acc = false;
}

void newRunChosen() {
    working = false;
}

void setupApplied() {
    working = false;
}

void resultsSavedAs() {
    working = false;
}

void saveRequested() {
    done = true;
}

bool saveQuestionIsDue() {
    return common::go && !link::job && (done || !continue_acc);
}

void askDueSaveQuestion() {
    done = ask(Occasion::kWhenDue);
}

bool settleUnsavedData() {
    link::takeWaitingRecords();
    if (have_data) ask(Occasion::kBeforeFreshRun);
    return !have_data;
}

bool mayExit() {
    if (!askedAtExit) link::takeWaitingRecords();
    if (!have_data) return true;
    ask(Occasion::kAtExit);
    askedAtExit = true;
    // The close button has no menu to hold a run's records back until a second Exit, and so goes on at once.
    return !have_data && !kit::any_opened_menu() && link::job;
}

void noMenuIsOpen() {
    askedAtExit = false;
}

}  // namespace photometer::tarvik

// The shared code reads them; nothing but the procedures above changes them.
const bool& photometer::common::working = photometer::tarvik::working;
const bool& photometer::common::have_data = photometer::tarvik::have_data;
