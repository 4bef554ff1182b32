// What the box answers while it is linked and given its firmware. Each command is answered by the next
// piece of the input, cut at '|', and the box's own answer is kept back.

#include "fuzz/harness.h"
#include "link/firmware.h"

namespace photometer::fuzz {

std::vector<std::string> seeds() {
    // The probe, the record stored and read back, the start, the parameters, the clock and the status.
    return {"00||||12|AB|@y|y|y|s0100802331100004000002000\n",
            "00||||12|AB|@|y|n|n|h00000001000002000003000004\n"};
}

void takeInput(const std::string& input) {
    writeFile(link::firmwF, ":0280000012AB00\n:00000001FF\n");
    std::vector<std::string> pieces;
    for (std::size_t begin = 0, end = 0; begin <= input.size(); begin = end + 1) {
        end = std::min(input.find('|', begin), input.size());
        pieces.push_back(input.substr(begin, end - begin));
    }
    boxAnswers(pieces);
    link::CallLoadFlash();
    boxAnswers({});
}

}  // namespace photometer::fuzz
