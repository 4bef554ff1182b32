/*
 * Starts the program, repeats one pass over its work until common::go falls, then takes in the
 * last records and shuts down. Each pass polls the screen, takes in counts while no menu is open,
 * asks a save question that has fallen due, and last resumes an interrupted run.
 */
#include "tarvik/program.h"

#include "common/data_ring.h"
#include "common/main_screen.h"
#include "common/run_control.h"
#include "common/start_up.h"
#include "host/clock.h"
#include "kit/messages.h"
#include "link/port_dialog.h"
#include "link/positioning.h"
#include "link/records.h"
#include "link/status.h"
#include "link/status_box.h"
#include "tarvik/main_screen.h"
#include "tarvik/menus.h"
#include "tarvik/preferences.h"
#include "tarvik/results_file.h"
#include "tarvik/results_table.h"
#include "tarvik/run_control.h"
#include "tarvik/save_question.h"

namespace photometer::tarvik {
namespace {

void mainLoopPass() {
    common::pollMainScreen(exitProgram);
    if (!kit::any_opened_menu()) {
        noMenuIsOpen();
        accumulate();
        if (kit::wait_on && !link::job) {  // the run that GO asked to finish has ended
            link::ChangePrizmforobservation(link::kPrismCh1);
            kit::DeleteMessage();
            common::GO_Button();
        }
    }
    // Comes after accumulate(), which may have marked the main series as ended in this same pass.
    if (saveQuestionIsDue()) {
        link::ChangePrizmforobservation(link::kPrismCh1);
        askDueSaveQuestion();
    }
    link::showPendingStatus();
    if (link::restart) ReStartAccum();
}

}  // namespace

int run(std::span<const char* const> arguments) {
    if (!common::startUp(arguments)) return 1;
    LoadPreferencis();
    SetTableScreen(&output_7);
    openResultsFile(arguments.empty() ? "" : arguments.front());

    for (; common::go; host::idle()) mainLoopPass();

    // Precedes the test of have_data, because a record that is stored now sets it.
    link::takeWaitingRecords();
    if (common::have_data) common::flushOrWarn();
    link::SaveInFileP();
    SavePreferencis();
    common::shutDown();
    return 0;
}

}  // namespace photometer::tarvik
