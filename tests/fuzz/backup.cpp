// "a.bak": restored, drawn and saved. The first byte chooses the channels.

#include "fuzz/harness.h"
#include "fuzz/pelsin.h"
#include "pelsin/series.h"

namespace photometer::fuzz {

std::vector<std::string> seeds() {
    std::vector<std::string> all;
    for (const char channels : {1, 5, 7}) {
        markChannels(channels);
        observe();
        all.push_back(channels + contentsOf("a.dat"));
    }
    return all;
}

void takeInput(const std::string& input) {
    if (input.empty()) return;
    loadPreferences();
    beginRun();
    markChannels(input.front());
    writeFile("a.bak", input.substr(1));
    pelsin::Restore();
    requireRoundTrip();
}

}  // namespace photometer::fuzz
