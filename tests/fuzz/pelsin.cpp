#include "fuzz/pelsin.h"

#include "common/data_ring.h"
#include "fuzz/harness.h"
#include "pelsin/curves.h"
#include "pelsin/data_set.h"
#include "pelsin/graph.h"
#include "pelsin/preferences.h"
#include "pelsin/selection.h"
#include "pelsin/series.h"
#include "pelsin/setup.h"

namespace photometer::fuzz {
namespace {

using namespace pelsin;

constexpr const char* kDataSet = "a.pls";

// Without their letters: where filters share one, loading goes by the place in the cycle.
std::string exposuresOf(const std::string& dataSet) {
    std::string lines = dataSet.substr(dataSet.rfind("\nchannels "));
    for (auto at = lines.find('\n', 1); at + 1 < lines.size(); at = lines.find('\n', at + 1))
        lines[at + 3] = ' ';
    return lines;
}

}  // namespace

const char* const preferenceFile = "pelsin.ini";

void openProgram() {
    LoadPreferencis();
    adoptSetup(setupInDialog());
}

void loadPreferences() {
    LoadPreferencis();
}

void savePreferences() {
    SavePreferencis();
}

bool beginRun() {
    if (objectionToSetup()) return false;
    saveQuestionAnswered(common::SaveWish::kDiscard);
    beginSeries();
    return true;
}

// Plainly, and with every option of the plot.
void redraw() {
    lightCurves.mean_ch2 = 10000;
    for (const bool on : {false, true}) {
        lightCurves.sky_on = lightCurves.divide_on = lightCurves.rate_on = lightCurves.sd_on = on;
        DispleyActivChannel();
        DrawGraph();
        DrawData();
    }
}

// Over nothing, so that no older set is kept in BAG each time.
std::string saveRun() {
    host::removeFile(kDataSet);
    require(saveDataSet(kDataSet), "the data set is saved");
    return contentsOf(kDataSet);
}

void loadRun(const std::string& dataSet) {
    writeFile(kDataSet, dataSet);
    host::TextReader file(kDataSet);
    loadDataSet(file);
}

void requireRoundTrip() {
    redraw();
    const std::string saved = saveRun();
    requireNumbers(saved);
    if (common::qplot.items == 0) return;
    common::ReInstalPlot();
    loadRun(saved);
    require(exposuresOf(saveRun()) == exposuresOf(saved), "a saved data set loads as it was");
}

}  // namespace photometer::fuzz
