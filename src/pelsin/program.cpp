/*
 * Starts the program, repeats the main loop until common::go is cleared, and closes down.
 * Preferences are loaded first, because the initial set-up is taken from the dialog's fields.
 * Waiting records are taken in and flushed before the settings are saved.
 */
#include "pelsin/program.h"

#include <utility>

#include "common/data_ring.h"
#include "common/main_screen.h"
#include "common/start_up.h"
#include "host/clock.h"
#include "kit/messages.h"
#include "link/manual_control.h"
#include "link/port_dialog.h"
#include "link/records.h"
#include "link/status_box.h"
#include "pelsin/menus.h"
#include "pelsin/preferences.h"
#include "pelsin/run_control.h"
#include "pelsin/selection.h"
#include "pelsin/series.h"

namespace photometer::pelsin {
namespace {

using namespace kit;

bool break_down = false;

void mainLoopPass() {
    common::pollMainScreen(exitProgram);
    // While a menu is open no record is taken in here, and break_down stays set until a pass finds
    // the menu closed.
    if (!any_opened_menu()) {
        accumulate();
        if (wait_on && !link::job) {
            DeleteMessage();
            common::GO_Button();
        }
        if (std::exchange(break_down, false)) PutMessage("WAIT!");
    }
    link::showPendingStatus();
    if (link::restart && !ReStartAccum()) {
        MessageBoX("Error", " Restart failure", "", MSQ4);
        common::GO_Button();
    }
}

}  // namespace

void noteRunStoppedFromMenu() {
    break_down = true;
}

int run(std::span<const char* const> arguments) {
    if (!common::startUp(arguments)) return 1;
    LoadPreferencis();
    adoptSetup(setupInDialog());
    DispleyActivChannel();
    link::DispleyPrizmPosition(link::kPrismCh1);
    // Any answer but yes leaves common::go false, so the loop below is skipped and the closing
    // steps follow directly.
    common::go = MessageBoX("To avoid data corruption", "power management and screen saver",
                            "should be disabled!", MSQ6) == kYes;

    for (; common::go; host::idle()) mainLoopPass();

    link::takeWaitingRecords();
    common::flushOrWarn();
    // After a data set was loaded, the dialogs hold its settings; saving them would replace the
    // user's own.
    if (!import()) {
        link::SaveInFileP();
        SavePreferencis();
    }
    common::shutDown();
    return 0;
}

}  // namespace photometer::pelsin
