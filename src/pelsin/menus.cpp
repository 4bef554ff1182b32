/*
 * Defines three of the four menus of the main screen and carries out their items. Each menu has an
 * enum, a table of texts and a function that switches on the chosen item's number. Items that
 * would replace or end the series first deal with a run in progress and with unsaved data, and
 * only then touch the store. Where an item stops a run, noteRunStoppedFromMenu is called
 * afterwards.
 */
#include "pelsin/menus.h"

#include "common/browser.h"
#include "common/instruction_rows.h"
#include "common/main_screen.h"
#include "common/notes.h"
#include "common/run_control.h"
#include "common/sensitivity.h"
#include "kit/messages.h"
#include "kit/palette.h"
#include "link/clocks.h"
#include "link/gps_monitor.h"
#include "link/info_windows.h"
#include "link/manual_control.h"
#include "link/polls.h"
#include "link/port_dialog.h"
#include "link/records.h"
#include "pelsin/data_set.h"
#include "pelsin/plot_dialog.h"
#include "pelsin/preferences.h"
#include "pelsin/program.h"
#include "pelsin/run_control.h"
#include "pelsin/series.h"

namespace photometer::pelsin {
namespace {

using namespace kit;
using link::job;

// The run stays active until the box has answered.
void newSeries() {
    if (!job) {
        // The answer is not used here, unlike in loadSeries: without a run, the series ends in
        // either case.
        settleUnsavedData();
    } else if (common::confirmNewRun()) {
        common::BreakAcc();
        noteRunStoppedFromMenu();
    } else {
        // The user chose to keep the run, so the series stays as it is and no bell sounds.
        return;
    }
    endSeries();
    BellBell(2);
}

void loadSeries() {
    // The order matters: during a run the load is refused before any question about unsaved data.
    // The file browser opens only if that question is settled, and it gets loadDataSet as the
    // reader for the chosen file.
    if (!link::refusedDuringRun() && settleUnsavedData()) common::DispleyMangerR(loadDataSet);
}

void restoreSeries() {
    link::takeWaitingRecords();
    // Restoring is offered only with no run and no data at hand, as it would otherwise mix with or
    // displace a current series. The waiting records are taken in before this test. In the other
    // cases the item just rings the bell.
    if (!job && !common::have_data &&
        MessageBoX("It will restore your breaked down", "run and you will be able to continue",
                   "the run or to save data", MSQ2) == kYes) {
        Message(Restore());
    }
    BellBell(1);
}

void showInfo() {
    link::ShowInfo(link::UpdateStatus());
    BellBell(2);
}

void ShowInstr() {
    link::showListing(75, common::instructios());
}

// The values are positions in menuText_1, so both must keep the same order. kRule stands for the
// dividing line; it has no case below, but without it kExit would be 5 instead of 6.
enum FileItem { kNew, kLoad, kSave, kNotes, kRestore, kRule, kExit };
constexpr MenuItem menuText_1[] = {{" New       ", charKey('n')}, {" Load      ", charKey('l')},
                                   {" Save      ", charKey('s')}, {" Notes     ", charKey('o')},
                                   {" Restore   ", charKey('r')}, {"-----------"},
                                   {" Exit      ", charKey('e')}};

void despatsheFile(int item) {
    switch (item) {
        case kNew: return newSeries();
        case kLoad: return loadSeries();
        case kSave: return common::DispleyManger();
        case kNotes: return common::SetNotes();
        case kRestore: return restoreSeries();
        case kExit: return exitProgram();
    }
}

enum PhotometerItem { kLink, kManual, kPreferences, kSensitivity, kInfo, kReset, kReload, kDebug };
constexpr MenuItem menuText_2[] = {{" Link           ", charKey('l')}, {" Manual control ", charKey('m')},
                                   {" Preferences    ", charKey('p')}, {" Sensitivity    ", charKey('s')},
                                   {" Info           ", charKey('i')}, {" Reset          ", charKey('r')},
                                   {" Reload         ", charKey('e')}, {" Debug info     ", charKey('d')}};

void despatshePhotometer(int item) {
    switch (item) {
        case kLink: return link::CommSetting(link::kPhotometerPort);
        case kManual: return link::ManualControl();
        case kPreferences: return SetPreferences();
        case kSensitivity: return common::Sensitiv();
        case kInfo: return showInfo();
        case kReset:
            // The stop is noted only if resetRun returns true; otherwise nothing more happens
            // here. Reload follows the same pattern.
            if (common::resetRun()) noteRunStoppedFromMenu();
            return;
        case kReload:
            if (common::reloadBox()) noteRunStoppedFromMenu();
            return;
        case kDebug: return ShowInstr();
    }
}

enum ToolsItem { kPlot, kGpsLink, kGpsMonitor, kClock, kNightVision };
constexpr MenuItem menuText_3[] = {{" Plot         ", charKey('p')},
                                   {" GPS link     ", charKey('g')},
                                   {" Monitor GPS  ", charKey('m')},
                                   {" Clock        ", charKey('c')},
                                   {" Night vision ", charKey('n')}};

void despatsheTools(int item) {
    switch (item) {
        case kPlot: return DispleySetting();
        case kGpsLink: return link::CommSetting(link::kGpsPort);
        case kGpsMonitor: return link::GpsMonitor();
        case kClock: return link::AdgestClock();
        case kNightVision: return RedEye();
    }
}

Menu menu_1 = common::menuAt(common::kFileMenu, 110, menuText_1, despatsheFile);
Menu menu_2 = common::menuAt(common::kPhotometerMenu, 120, menuText_2, despatshePhotometer);
Menu menu_3 = common::menuAt(common::kToolsMenu, 90, menuText_3, despatsheTools);

}  // namespace

// The table holds only addresses, which are constants even if the menus themselves are built at
// start-up.
constinit const std::array<Menu*, 4> ptr_to_menu{&menu_1, &menu_2, &menu_3, &common::menu_4};

// Unsaved data do not hold the user back: they stay in the data file, and can be restored.
void exitProgram() {
    // This comes before the question, so a user who then decides to stay has already settled the
    // data.
    settleUnsavedData();
    // Only the flag is cleared, and control returns to the caller as usual, so nothing is shut
    // down at this point.
    if (askAreYouSure() == kYes) common::go = false;
}

}  // namespace photometer::pelsin
