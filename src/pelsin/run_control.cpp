/*
 * Carries out GO: it starts, continues or stops a counting run, and asks about unsaved data before
 * they could be lost. A fresh start passes mayStartAfresh and prepareFreshRun before resume, while
 * a series that is still working goes to resume directly. ReStartAccum uses the same resume after
 * an interruption. The flags working and have_data belong to the series code and are just read
 * here.
 */
#include "pelsin/run_control.h"

#include "common/browser.h"
#include "common/main_screen.h"
#include "common/run_control.h"
#include "host/clock.h"
#include "kit/messages.h"
#include "kit/painters.h"
#include "link/box_run.h"
#include "link/manual_control.h"
#include "link/polls.h"
#include "link/positioning.h"
#include "link/records.h"
#include "pelsin/graph.h"
#include "pelsin/selection.h"
#include "pelsin/series.h"
#include "pelsin/setup.h"

namespace photometer::pelsin {
namespace {

using namespace kit;
using common::have_data;
using common::SaveWish;
using common::working;
using link::job;

void Writing() {
    const SaveWish wish = common::askToSave();
    if (wish == SaveWish::kSave) common::DispleyManger();
    // This has to follow the save, because it looks at have_data to tell whether the data set was
    // written whole.
    saveQuestionAnswered(wish);
}

bool userAcceptsClock() {
    if (link::synch == link::kByGps) return true;
    BellBell(3);
    return MessageBoX("Interface clock hasn't been", "synchronized by the GPS ", " ", MSQ6) == kYes;
}

bool mayStartAfresh() {
    // The set-up is checked before the user is asked anything. A restored series that GO would
    // continue skips the save question, since its data stay in the store.
    return !common::refuseSetup(objectionToSetup()) && (goContinuesRestored() || settleUnsavedData());
}

bool prepareFreshRun() {
    const bool newSeries = !goContinuesRestored();
    // A new series empties the store in beginSeries, so late records stop the start before that. A
    // restored series keeps its store and needs no such check.
    if (!userAcceptsClock() || (newSeries && common::recordsCameLate())) return false;
    const auto rows = beginSeries();
    DispleyActivChannel();
    if (!common::SendInstructions(rows)) return false;
    common::sendRecordFormat();
    return true;
}

bool awaitStartMoment() {
    while (true) {
        const link::StartMoment moment = link::IsItStartMoment();
        if (moment != link::kNotYet) return moment == link::kNow;
        host::pause(host::kPollingInterval);
    }
}

bool resume() {
    // The order is fixed by the short circuit: optics first, then the wait for the start moment,
    // then counting. A step that fails keeps the later ones from running.
    return link::positionOptics() && awaitStartMoment() && common::startCounting();
}

void startOrContinue() {
    link::startAsked();
    // A start refused at this point has sent no table to the box, so GO_Button is enough; later
    // failures go through failStart.
    if (!working && !mayStartAfresh()) return common::GO_Button();
    if ((!working && !prepareFreshRun()) || !resume()) return common::failStart();
    noteStart();
    BellBell(1);
}

}  // namespace

int StartAccum(Button* button) {
    const ShownPointer shown;
    if (wait_on) {
        BellBell(1);
    } else if (!link::photo.isOpen()) {
        link::showNoLink("Port not ready");
    } else if (!job) {
        draw_button_pressed(button);
        startOrContinue();
    } else if (MessageBoX("Do you really wish to stop run?", " ", " ", MSQ3) == kYes) {
        link::finishAsked();
        BellBell(1);
        PutMessage("WAIT!");
    }
    return 1;
}

bool ReStartAccum() {
    link::restartTaken();
    if (!job) return true;  // the user has ended the run meanwhile
    if (!resume()) link::runGivenUp();
    BellBell(3);
    return job;
}

void accumulate() {
    common::takeRecordAndRedraw([] {
        DrawGraph();
        DrawData();
    });
}

bool settleUnsavedData() {
    // Records still waiting can turn a saved series into an unsaved one, so they are taken in
    // before have_data is tested.
    link::takeWaitingRecords();
    if (have_data) Writing();
    // Discarding clears have_data, as does a complete save; after Cancel or a save that failed it
    // is still set.
    return !have_data;
}

}  // namespace photometer::pelsin
