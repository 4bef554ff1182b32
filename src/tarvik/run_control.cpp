#include "tarvik/run_control.h"

#include "common/data_ring.h"
#include "common/main_screen.h"
#include "common/run_control.h"
#include "host/console.h"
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
#include "tarvik/setup.h"
#include "tarvik/statistics.h"

namespace photometer::tarvik {
namespace {

using namespace kit;
using common::have_data;
using common::SaveWish;
using common::working;
using link::job;
using link::pCommand;
using link::qCommand;

// Otherwise the box holds a torn table, and a continuation has to send it again.
bool boxHasTable = false;

bool SendInstructions() {
    boxHasTable = common::SendInstructions(MakeInstructions());
    return boxHasTable;
}

bool prepareFreshRun() {
    if (common::recordsCameLate()) return false;
    common::ReInstalPlot();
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
    if (!working && (common::refuseSetup(objectionToSetup()) || !settleUnsavedData()))
        return common::GO_Button();

    const bool prepared = working ? boxHasTable || SendInstructions() : prepareFreshRun();
    if (!prepared || !link::positionOptics() || !common::startCounting()) return common::failStart();
    working = true;
    BellBell(3);
}

// Asks the box to finish once the series is `complete`, and returns true when it has done so.
bool seriesHasEnded(bool complete, int hertz) {
    if (complete && !pCommand && !qCommand) {
        host::tone(hertz, 1000);
        link::ruleAskedFinish();
    }
    return link::takeSeriesEnd();
}

// True once the automatic series is over.
bool AutoAccumulate() {
    if (!seriesHasEnded(!ContinueAsquicition(setup.nmax), 2500)) return false;
    NewNumberOfExposure(setup.Nmax);
    ChangeMicroExposure();
    if (!SendInstructions() || !common::startCounting()) common::failStart();
    return true;
}

// False once the main series is over.
bool ContinueAccumulate() {
    const auto [pastMin, pastMax] = Timeout(MinTime, MaxTime);
    const bool complete = (!ContinueAsquicition(setup.Nmax) && pastMin) || pastMax;
    if (!seriesHasEnded(complete, 3000)) return true;
    link::runGivenUp();
    common::GO_Button();
    return false;
}

}  // namespace

bool continue_acc = true;

int StartAccum(Button* button) {
    const ShownPointer shown;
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
    if (!job) return;
    if (did_auto) {
        continue_acc = ContinueAccumulate();
    } else {
        did_auto = AutoAccumulate();
    }
}

void storeGroup(const link::DataGroup& group) {
    common::QQadd(group);
    have_data = true;
    GetValues(group);
    common::QQwrt();
}

bool Writing() {
    link::takeWaitingRecords();
    const SaveWish wish = common::askToSave();
    if (wish == SaveWish::kDiscard || (wish == SaveWish::kSave && WriteResultAll())) have_data = false;
    if (wish == SaveWish::kCancel || !have_data) continue_acc = true;
    if (wish == SaveWish::kCancel || (wish != SaveWish::kNone && !have_data)) working = false;
    return wish == SaveWish::kUndecided || wish == SaveWish::kCancel;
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

bool settleUnsavedData() {
    link::takeWaitingRecords();
    const bool wasWorking = working;
    if (have_data) Writing();
    if (have_data) working = wasWorking;
    return !have_data;
}

}  // namespace photometer::tarvik
