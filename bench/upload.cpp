#include "host/clock.h"
#include "host/text.h"
#include "link/firmware.h"
#include "sim/instrument.h"
#include "support/folder.h"
#include "workbench.h"

namespace photometer::bench {
namespace {

constexpr int kRecords = 256;
constexpr int kBytesInRecord = 16;
// "Maaaa/" and "dd/" for each byte; then "Laaaa" and, for each byte, "/" and its two digits.
constexpr int kCharactersOfRecord = 6 + 3 * kBytesInRecord + 5 + 3 * kBytesInRecord;
constexpr double kSecondsOnTheWire = kRecords * kCharactersOfRecord * 10 / 115200.0;

// From the probe of the monitor to the last byte read back: the fixed pauses lie before and after.
void FirmwareUpload(benchmark::State& state) {
    std::string firmware;
    for (int i = 0; i < kRecords; ++i) {
        firmware +=
            host::format(":10%04X00%s00\n", 0x8000 + i * kBytesInRecord, std::string(32, 'A').c_str());
    }
    test::writeFile(link::firmwF, firmware + ":00000001FF\n");

    host::Duration first{};
    host::Duration last{};
    const auto instrument = std::make_shared<sim::Instrument>(1, std::chrono::system_clock::now());
    instrument->box.onCommand = [&](const std::string& command) {
        if (command == "L/") first = host::now();
        if (command == "/") last = host::now();
        return sim::Box::kObey;
    };
    linkTo({instrument, &instrument->box});
    for ([[maybe_unused]] const auto once : state) {
        if (link::CallLoadFlash() == 0) state.SkipWithError("the upload failed");
    }
    state.counters["times_the_wire"] =
        std::chrono::duration<double>(last - first).count() / kSecondsOnTheWire;
}
BENCHMARK(FirmwareUpload)->Apply(runOnce);

}  // namespace
}  // namespace photometer::bench
