/*
 * Builds the three menus of this program and carries out their items. Each menu pairs a table of
 * texts with an enum and a function that switches on the item's number, so the three must keep the
 * same order. Most items open a dialog or window from elsewhere; starting a new run, asking for a
 * save and leaving the program are worked out here.
 */
#include "tarvik/menus.h"

#include "common/browser.h"
#include "common/main_screen.h"
#include "common/notes.h"
#include "common/run_control.h"
#include "common/sensitivity.h"
#include "host/console.h"
#include "kit/messages.h"
#include "kit/palette.h"
#include "link/box_run.h"
#include "link/clocks.h"
#include "link/gps_monitor.h"
#include "link/info_windows.h"
#include "link/manual_control.h"
#include "link/polls.h"
#include "link/port_dialog.h"
#include "link/records.h"
#include "tarvik/accuracy.h"
#include "tarvik/activity_window.h"
#include "tarvik/preferences.h"
#include "tarvik/results_file.h"
#include "tarvik/results_table.h"
#include "tarvik/save_question.h"

namespace photometer::tarvik {
namespace {

using namespace kit;
using link::job;

// Without a job the table is cleared at once. With one, the user must confirm, and the run is then
// broken off and given up. Both ways end in newRunChosen(); a refusal skips it and leaves the run
// going.
void newRun() {
    if (!job) {
        link::takeWaitingRecords();  // the last of a stopped run would fill the table again
        ReSetTableScreen();
    } else if (common::confirmNewRun()) {
        common::BreakAcc();
        // GO is pressed on the user's behalf only while wait_on is not set.
        if (!wait_on) common::GO_Button();
        link::runGivenUp();
    } else {
        return;
    }
    newRunChosen();
}

void requestSave() {
    // Only leaves the request, with two bells to acknowledge it; nothing is written here.
    saveRequested();
    host::bell();
    host::bell();
}

// The numbers are the rows of menuText_1. kRule stands for the dividing line, so that kExit still
// matches its row; leaving it out would make Exit 4 instead of 5.
enum FileItem { kNew, kSaveData, kSaveAs, kNotes, kRule, kExit };
constexpr MenuItem menuText_1[] = {{" New       ", charKey('n')},
                                   {" Save data ", charKey('s')},
                                   {" Save As   ", charKey('a')},
                                   {" Notes     ", charKey('o')},
                                   {"-----------"},
                                   {" Exit      ", charKey('e')}};

// The dividing line has no case, so choosing it would do nothing.
void despatsheFile(int item) {
    switch (item) {
        case kNew: return newRun();
        case kSaveData: return requestSave();
        case kSaveAs: return common::DispleyManger();
        case kNotes: return common::SetNotes();
        case kExit: return exitProgram();
    }
}

// Again the order of the rows below. Debug is the one item here without a hot key.
enum PhotometerItem { kLink, kManual, kPreferences, kAccuracy, kSensitivity, kInfo, kReset, kReload, kDebug };
constexpr MenuItem menuText_2[] = {{" Link           ", charKey('l')},
                                   {" Manual control ", charKey('m')},
                                   {" Preferences    ", charKey('p')},
                                   {" Accuracy       ", charKey('a')},
                                   {" Sensitivity    ", charKey('s')},
                                   {" Info           ", charKey('i')},
                                   {" Reset          ", charKey('r')},
                                   {" Reload         ", charKey('e')},
                                   {" Debug          "}};

void despatshePhotometer(int item) {
    switch (item) {
        case kLink: return link::CommSetting(link::kPhotometerPort);
        case kManual: return link::ManualControl();
        case kPreferences: return SetPreferences();
        case kAccuracy: return Accuracy();
        case kSensitivity: return common::Sensitiv();
        // The status is brought up to date first, and the window shows the result.
        case kInfo: return link::ShowInfo(link::UpdateStatus());
        case kReset: common::resetRun(); return;
        case kReload: common::reloadBox(); return;
        case kDebug: return ShowActivity();
    }
}

// In the order of the rows of menuText_3.
enum ToolsItem { kGpsLink, kGpsMonitor, kClock, kNightVision };
constexpr MenuItem menuText_3[] = {{" GPS  link    ", charKey('g')},
                                   {" Monitor GPS  ", charKey('m')},
                                   {" Clock        ", charKey('c')},
                                   {" Night vision ", charKey('n')}};

void despatsheTools(int item) {
    switch (item) {
        case kGpsLink: return link::CommSetting(link::kGpsPort);
        case kGpsMonitor: return link::GpsMonitor();
        case kClock: return link::AdgestClock();
        case kNightVision: return RedEye();
    }
}

// Each menu is given its texts together with the function that understands their numbers;
// exchanging one without the other would run the wrong items.
Menu menu_1 = common::menuAt(common::kFileMenu, 100, menuText_1, despatsheFile);
Menu menu_2 = common::menuAt(common::kPhotometerMenu, 130, menuText_2, despatshePhotometer);
Menu menu_3 = common::menuAt(common::kToolsMenu, 80, menuText_3, despatsheTools);

}  // namespace

// Holds addresses only, so it does not depend on the menus being constructed before it. The fourth
// menu is the shared one.
constinit const std::array<Menu*, 4> ptr_to_menu{&menu_1, &menu_2, &menu_3, &common::menu_4};

void exitProgram() {
    // mayExit() comes first, so the user is not asked about an exit that is refused anyway. Any
    // answer but yes leaves everything as it was.
    if (!mayExit() || askAreYouSure() != kYes) return;
    // The file manager comes up before go is cleared, while the program can still save. Its
    // outcome is not looked at, so the exit goes ahead after it.
    if (modified) common::DispleyManger();
    common::go = false;
}

}  // namespace photometer::tarvik
