// "tarvik.ini" or "pelsin.ini", and a run with what it said.

#include "fuzz/harness.h"

namespace photometer::fuzz {
namespace {

const std::string& starterPreferences() {
    static const std::string text = contentsOf(preferenceFile);
    return text;
}

void load(const std::string& text) {
    writeFile(preferenceFile, text);
    loadPreferences();
}

}  // namespace

std::vector<std::string> seeds() {
    return {starterPreferences()};
}

void takeInput(const std::string& input) {
    load(starterPreferences());  // a garbled line leaves the value that was there
    load(input);
    requireNumbers(observe());
    savePreferences();
    requireNumbers(contentsOf(preferenceFile));
}

}  // namespace photometer::fuzz
