// The log of the BAG folder, whatever it holds. Its lines number the files that were kept, and a save over an
// older data set keeps one more.

#include "fuzz/harness.h"
#include "host/files.h"
#include "pelsin/data_set.h"

namespace photometer::fuzz {
namespace {

constexpr const char* kLog = "index";
constexpr const char* kDataSet = "b.pls";
constexpr const char* kOlder = "an older set\n";

}  // namespace

std::vector<std::string> seeds() {
    return {"", "BAG/0.bag 13 21:00:00  3/15/2024 b.pls\n", std::string(300, 'x') + "\nBAG/3.bag\r\n"};
}

void takeInput(const std::string& input) {
    writeFile(kLog, input);
    writeFile(kDataSet, kOlder);
    require(pelsin::saveDataSet(kDataSet), "the data set is saved");
    const std::string log = contentsOf(kLog);
    require(log.starts_with(input), "the log only grows");
    const std::string entry = log.substr(input.size());
    const std::string kept = entry.substr(0, entry.find(' '));
    require(contentsOf(kept) == kOlder, "the older set is kept under the number that the log gives");
    host::removeFile(kept);
}

}  // namespace photometer::fuzz
