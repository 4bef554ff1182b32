// "tarvik.opt": a row is picked from it, a run is made with that, and it is added again.

#include "tarvik/presets.h"

#include "fuzz/harness.h"

namespace photometer::fuzz {
namespace {

constexpr const char* kPresetFile = "tarvik.opt";
kit::Button anyButton{.area = {0, 0, 60, 20}, .label = ""};

}  // namespace

std::vector<std::string> seeds() {
    tarvik::AddButton(&anyButton);
    return {contentsOf(kPresetFile)};
}

void takeInput(const std::string& input) {
    loadPreferences();
    writeFile(kPresetFile, input);
    userDoes({press(host::kPageDown), press(host::kPageUp), click({30, 70})});
    tarvik::ReadButton(&anyButton);
    requireNumbers(observe());
    tarvik::AddButton(&anyButton);
}

}  // namespace photometer::fuzz
