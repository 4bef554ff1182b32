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

// The results file only grows, so a block is read, and then given back to the disk as a hole.
std::string saveRun() {
    host::File results("tarvik.dat", host::File::kExtend);
    const std::int64_t start = results.size();
    require(WriteResultAll(), "the results are saved");
    const std::int64_t end = results.size();
    std::string block(end - start, '\0');
    results.readAt(start, block.data(), block.size());
    require(results.truncate(0) && results.truncate(end), "the results file is emptied");
    return block;
}

}  // namespace photometer::fuzz
