// What the box says during a run. The first byte chooses the channels, and whether the run is ending.

#include "link/records.h"
#include "fuzz/harness.h"
#include "link/box_run.h"
#include "link/info_windows.h"
#include "link/manual_control.h"
#include "link/status.h"

namespace photometer::fuzz {
namespace {

bool beginRunAs(char choice) {
    markChannels(choice);
    link::boxWasReset();
    boxAnswers({""});  // the box keeps quiet about the orders, which the input answers
    if ((choice & 8) != 0) link::finishAsked();
    if ((choice & 16) != 0) link::ruleAskedFinish(3000);
    link::forgetPartialRecord();
    return beginRun();
}

}  // namespace

std::vector<std::string> seeds() {
    std::vector<std::string> all;
    for (const char choice : {1, 2, 5, 7, 15, 23}) {
        beginRunAs(choice);
        all.push_back(choice + cycleOfRecords() + "t00001000\r\ns0100802331100004000002000\ny");
    }
    return all;
}

void takeInput(const std::string& input) {
    if (input.empty() || !beginRunAs(input.front())) return;
    link::photo_status.statusArrived = false;
    boxSays(input.substr(1));
    redraw();
    requireNumbers(saveRun());
    if (!link::photo_status.statusArrived) return;
    link::DispleyPrizmPosition(link::photo_status.prism);
    link::ShowInfo(true);
}

}  // namespace photometer::fuzz
