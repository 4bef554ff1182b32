// The small files that are read at start-up, and a run with what they said. The first byte chooses the file.

#include "common/configuration.h"

#include <array>

#include "common/data_ring.h"
#include "fuzz/harness.h"
#include "link/port_dialog.h"

namespace photometer::fuzz {
namespace {

constexpr std::array kFiles{"firmw.ini", "tqa.ini", "buf.ini", "cpelsin.ini"};
enum File { kFirmwareName, kApertures, kBuffers, kPorts };

void useBuffers() {
    constexpr int kLargestRing = 1 << 22;  // the fuzzer takes a large allocation for a fault
    const auto [ring, block] = common::loadBufferSettings(kFiles[kBuffers]);
    require(ring > kLargestRing || common::QQinit(ring, block), "the ring is made");
    requireNumbers(observe());
}

void usePorts() {
    link::LoadFromFileP();
    for (const link::PortNumber port : {link::kPhotometerPort, link::kGpsPort}) {
        userDoes({press(host::altKey('o'))});
        link::CommSetting(port);
    }
    link::SaveInFileP();
}

}  // namespace

std::vector<std::string> seeds() {
    std::vector<std::string> all{char{kBuffers} + std::string("16\n4\n0\n90\n130\n165\n195\n1717986\n")};
    for (char file = 0; const char* name : kFiles) all.push_back(file++ + contentsOf(name));
    return all;
}

void takeInput(const std::string& input) {
    if (input.empty()) return;
    const std::size_t file = input.front() % kFiles.size();
    writeFile(kFiles[file], input.substr(1));
    switch (file) {
        case kFirmwareName: common::chooseFirmware(nullptr); break;
        case kApertures: common::LoadApertures(kFiles[file]); break;
        case kBuffers: useBuffers(); break;
        default: usePorts(); break;
    }
}

}  // namespace photometer::fuzz
