#include "common/data_ring.h"
#include "fuzz/harness.h"
#include "tarvik/data_window.h"
#include "tarvik/instructions.h"
#include "tarvik/main_screen.h"
#include "tarvik/preferences.h"
#include "tarvik/results_file.h"
#include "tarvik/results_table.h"
#include "tarvik/setup.h"
#include "tarvik/statistics.h"

namespace photometer::fuzz {

using namespace tarvik;

const char* const preferenceFile = "tarvik.ini";

void openProgram() {
    LoadPreferencis();
    SetTableScreen(&output_7);
    openResultsFile("");
}

void loadPreferences() {
    LoadPreferencis();
}

void savePreferences() {
    SavePreferencis();
}

bool beginRun() {
    if (objectionToSetup()) return false;
    common::ReInstalPlot();
    deriveSetup();
    ClearAll();
    ReSetTableScreen();
    SavePreferencisTemporary();
    MakeInstructions();
    return true;
}

// With the step from the automatic series to the main one.
void redraw() {
    NewNumberOfExposure(setup.Nmax);
    ChangeMicroExposure();
    MakeInstructions();
    DrawData();
    TableAndData();
}

// The block that the results file grew by. The file is then emptied, so that the next copy of it stays short.
std::string saveRun() {
    const std::size_t start = contentsOf("tarvik.dat").size();
    require(WriteResultAll(), "the results are saved");
    const std::string block = contentsOf("tarvik.dat").substr(start);
    writeFile("tarvik.dat", "");
    return block;
}

}  // namespace photometer::fuzz
