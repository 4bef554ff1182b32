/*
 * Takes a run from GO to its end. StartAccum() answers the button and, for a fresh run, has the
 * setup checked, derived and sent to the box before counting starts. The main loop then calls
 * accumulate(), which takes in records and, while `job` is set, applies the stop rule of the
 * series that did_auto tells. storeGroup() puts a group into both the data ring and the
 * statistics.
 */
#include "tarvik/run_control.h"

#include "common/data_ring.h"
#include "common/main_screen.h"
#include "common/run_control.h"
#include "kit/messages.h"
#include "kit/painters.h"
#include "link/box_run.h"
#include "link/manual_control.h"
#include "link/positioning.h"
#include "link/records.h"
#include "link/status.h"
#include "tarvik/accuracy.h"
#include "tarvik/data_window.h"
#include "tarvik/instructions.h"
#include "tarvik/results_file.h"
#include "tarvik/results_table.h"
#include "tarvik/save_question.h"
#include "tarvik/setup.h"
#include "tarvik/statistics.h"

namespace photometer::tarvik {
namespace {

using namespace kit;
using common::working;
using link::job;

// Otherwise the box holds a torn table, and a continuation has to send it again.
bool boxHasTable = false;

bool SendInstructions() {
    boxHasTable = common::SendInstructions(MakeInstructions());
    return boxHasTable;
}

bool prepareFreshRun() {
    if (common::recordsCameLate()) return false;
    common::ReInstalPlot();
    // Sets the ring's group length only while the ring is empty, hence after ReInstalPlot(), and
    // chooses the filters that SavePreferencisTemporary() writes into the summary.
    deriveSetup();
    ClearAll();
    ReSetTableScreen();
    SavePreferencisTemporary();
    if (!SendInstructions()) return false;
    common::sendRecordFormat();
    return true;
}

void startOrContinue() {
    link::startAsked();
    // A paused run skips both checks and keeps its counts. For a fresh one, a refused setup
    // returns before the save question is raised.
    if (!working && (common::refuseSetup(objectionToSetup()) || !settleUnsavedData()))
        return common::GO_Button();

    const bool prepared = working ? boxHasTable || SendInstructions() : prepareFreshRun();
    if (!prepared || !link::positionOptics() || !common::startCounting()) return common::failStart();
    // Reached only when every step has succeeded, so after a fresh start that failed the next GO
    // begins afresh again.
    runStarted();
    BellBell(3);
}

// Asks the box to finish once the series is `complete`, and returns true when it has done so.
bool seriesHasEnded(bool complete, int hertz) {
    if (complete) link::ruleAskedFinish(hertz);
    return link::takeSeriesEnd();
}

// True once the automatic series is over.
bool AutoAccumulate() {
    if (!seriesHasEnded(!ContinueAsquicition(setup.nmax), 2500)) return false;
    // The repetitions are shared out anew, so the box needs a new table before it counts again. A
    // failure there still returns true, as the automatic series is over either way.
    NewNumberOfExposure(setup.Nmax);
    ChangeMicroExposure();
    if (!SendInstructions() || !common::startCounting()) common::failStart();
    return true;
}

// False once the main series is over.
bool ContinueAccumulate() {
    const auto [pastMin, pastMax] = Timeout(MinTime, MaxTime);
    // Reaching the targets ends the series only after the minimum time; the maximum time ends it
    // whatever the accuracy.
    const bool complete = (!ContinueAsquicition(setup.Nmax) && pastMin) || pastMax;
    if (!seriesHasEnded(complete, 3000)) return true;
    link::runGivenUp();
    common::GO_Button();
    return false;
}

}  // namespace

int StartAccum(Button* button) {
    const ShownPointer shown;
    // Tested first, so that pressing GO again during the wait only beeps and does not ask for the
    // finish twice.
    if (wait_on) {
        BellBell(3);
    } else if (!link::photo.isOpen()) {
        link::showNoLink("Link not esatblished");
    } else if (job) {
        link::finishAsked();
        BellBell(3);
        PutMessage("WAIT!");
    } else {
        draw_button_pressed(button);
        startOrContinue();
    }
    return 1;
}

void ReStartAccum() {
    link::restartTaken();
    if (!job) return;  // the user has ended the run meanwhile
    if (!link::positionOptics() || !common::startCounting()) return common::failStart();
    BellBell(3);
}

void accumulate() {
    common::takeRecordAndRedraw([] {
        DrawData();
        TableAndData();
    });
    // Records are taken in and drawn without an active run too; only the stop rules need one.
    if (!job) return;
    if (!did_auto) {
        if (AutoAccumulate()) automaticSeriesEnded();
    } else if (ContinueAccumulate()) {
        mainSeriesGoesOn();
    } else {
        runEndedByRule();
    }
}

void storeGroup(const link::DataGroup& group) {
    common::QQadd(group);
    countsStored();
    GetValues(group);
    common::QQwrt();
}

}  // namespace photometer::tarvik
