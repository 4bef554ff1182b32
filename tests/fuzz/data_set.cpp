// One of Pelsin's data sets: loaded, drawn and saved again.

#include "common/preference_fields.h"
#include "fuzz/harness.h"
#include "fuzz/pelsin.h"

namespace photometer::fuzz {

std::vector<std::string> seeds() {
    for (kit::Window& mark : common::filterMarks) mark.state = 1;
    const std::string allChannels = observe();
    markChannels(2);
    return {allChannels, observe()};
}

void takeInput(const std::string& input) {
    loadPreferences();
    beginRun();
    loadRun(input);
    requireRoundTrip();
}

}  // namespace photometer::fuzz
