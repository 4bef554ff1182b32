// The firmware file, uploaded to the simulated box.

#include "link/firmware.h"

#include "fuzz/harness.h"

namespace photometer::fuzz {

std::vector<std::string> seeds() {
    return {contentsOf(link::firmwF), ":0280000012AB00\r\n:00000001FF\r\n"};
}

void takeInput(const std::string& input) {
    writeFile(link::firmwF, input);
    link::CallLoadFlash();
}

}  // namespace photometer::fuzz
